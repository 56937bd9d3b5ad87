#pragma once

#include "framework/ui/KvOpenTabButton.h"

// The selection window's tab buttons: one class per page, so a scene can tell them apart.

class KvOpenCharacterSelectionTabButton final : public KvOpenTabButton {};
class KvOpenTorsoSelectionTabButton final : public KvOpenTabButton {};
class KvOpenLegsSelectionTabButton final : public KvOpenTabButton {};
class KvOpenGlovesSelectionTabButton final : public KvOpenTabButton {};
class KvOpenHatSelectionTabButton final : public KvOpenTabButton {};
class KvOpenGlassesSelectionTabButton final : public KvOpenTabButton {};
class KvOpenBackPackSelectionTabButton final : public KvOpenTabButton {};
class KvOpenHairSelectionTabButton final : public KvOpenTabButton {};
class KvOpenShoeSelectionTabButton final : public KvOpenTabButton {};
class KvOpenEyeBrowsSelectionTabButton final : public KvOpenTabButton {};

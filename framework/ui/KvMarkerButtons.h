#pragma once

#include "framework/ui/KvUIButton.h"

// Buttons without behaviour of their own, recognised by their class.
class KvHomeButton : public KvUIButton {};
class KvNextButton : public KvUIButton {};
class KvRestartButton : public KvUIButton {};
class KvSkipLevelButton : public KvUIButton {};
class KvPrivacyPolicyButton : public KvUIButton {};

#pragma once

#include "framework/ui/KvUIPanel.h"

// One page of a tab manager.
class KvTabPanel : public KvUIPanel {};

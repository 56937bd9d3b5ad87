/*
 * Registers the tab page type with KvUIPanel as its base.
 */
#include "framework/ui/KvTabPanel.h"

HC_REGISTER_TYPE(KvTabPanel, KvUIPanel)

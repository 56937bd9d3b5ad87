/*
 * Registers the outliner as a selection type based on KvSelectionBase.
 */
#include "framework/kits/KvSelectionOutliner.h"

HC_REGISTER_TYPE(KvSelectionOutliner, KvSelectionBase)

/*
 * Registers the search rule and filter base types under engine::Behaviour.
 */
#include "framework/kits/KvSearchBase.h"

HC_REGISTER_TYPE(KvSearchBase, engine::Behaviour)
HC_REGISTER_TYPE(KvSearchFilter, engine::Behaviour)

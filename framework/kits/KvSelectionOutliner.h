#pragma once

#include "framework/kits/KvSelectionBase.h"

// Where an outline effect plugs in; it has no look of its own.
class KvSelectionOutliner : public KvSelectionBase {
public:
    void OnStart() override { Deselect(); }
    void Select() override {}
    void Deselect() override {}
};

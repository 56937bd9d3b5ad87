/*
 * Joins the select and deselect interfaces to a scene component, so that KvSelectableObject and
 * the parts it drives share one type.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvSelectionInterfaces.h"

// One interchangeable part of an object's selection feedback.
class KvSelectionBase : public engine::Behaviour, public IKvSelect, public IKvDeselect {
public:
    static void Reflect(engine::TypeBuilder<KvSelectionBase>& r);

    // Redeclared as pure, so each concrete part must supply both switches.
    void Select() override = 0;
    void Deselect() override = 0;

protected:
    KvSelectionBase() = default;
};

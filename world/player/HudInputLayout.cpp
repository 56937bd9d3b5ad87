/*
 * Switches the HUD between its touch layout and its keyboard layout. OnStart records the authored
 * touch values and applies the layout for the current input source; OnUpdate watches that source
 * and reapplies on a change. The per-control Apply then picks either the keys values or the
 * recorded touch ones.
 */
#include "world/player/HudInputLayout.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HudKeysControl::Reflect(engine::StructBuilder<HudKeysControl>& r) {
    r.Field("rect", &HudKeysControl::rect)
        .Field("label", &HudKeysControl::label)
        .Field("keysLabel", &HudKeysControl::keysLabel)
        .Field("keysPosition", &HudKeysControl::keysPosition)
        .Field("keysSize", &HudKeysControl::keysSize);
}

void HudInputLayout::Reflect(engine::TypeBuilder<HudInputLayout>& r) {
    r.Field("touchOnly", &HudInputLayout::touchOnly)
        .Field("controls", &HudInputLayout::controls)
        .Field("keysFontSize", &HudInputLayout::keysFontSize);
}

void HudInputLayout::OnStart() {
    // Must run before the first Apply, which overwrites these same properties; otherwise the keys
    // layout would be recorded as the touch one.
    for (HudKeysControl& c : controls) {
        if (c.rect) {
            c.touchPosition = c.rect->anchoredPosition();
            c.touchSize = c.rect->sizeDelta();
        }
        if (c.label) {
            c.touchLabel = c.label->text();
            c.touchFontSize = c.label->fontSize;
        }
    }
    Apply(engine::Input::lastSource() == engine::InputSource::KeyboardMouse);
}

void HudInputLayout::OnUpdate() {
    const bool keys = engine::Input::lastSource() == engine::InputSource::KeyboardMouse;
    // Sources other than keyboard and mouse count as one, so going from touch to a controller
    // changes nothing.
    if (keys != _keys) Apply(keys);
}

void HudInputLayout::Apply(bool keys) {
    _keys = keys;
    for (auto& object : touchOnly) {
        if (object) object->SetActive(!keys);
    }
    for (HudKeysControl& c : controls) Apply(c, keys);
}

// Rect and label are handled apart, so a control may have just one of them.
void HudInputLayout::Apply(HudKeysControl& c, bool keys) const {
    if (c.rect) {
        c.rect->SetAnchoredPosition(keys ? c.keysPosition : c.touchPosition);
        c.rect->SetSizeDelta(keys ? c.keysSize : c.touchSize);
    }
    if (c.label) {
        c.label->SetText(keys ? c.keysLabel : c.touchLabel);
        c.label->fontSize = keys ? keysFontSize : c.touchFontSize;
    }
}

HC_REGISTER_TYPE(HudInputLayout, engine::Behaviour)

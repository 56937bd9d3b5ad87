#pragma once

// Anything the cat's view ray can rest on and use.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void OnHover() = 0;
    virtual void OnUnHover() = 0;
    virtual void OnInteract() = 0;
};

/*
 * Small single-purpose interfaces for selecting and searching, which let callers depend on one
 * ability instead of a concrete component.
 */
#pragma once

namespace engine {
// A forward declaration is enough, because Search only returns a pointer.
class SceneObject;
}

class IKvSelect {
public:
    // Virtual, so deleting through the interface runs the implementer's destructor.
    virtual ~IKvSelect() = default;
    virtual void Select() = 0;
};

class IKvDeselect {
public:
    virtual ~IKvDeselect() = default;
    virtual void Deselect() = 0;
};

// The two calls form a pair: the second takes back what the first applied.
class ISelectionOffset {
public:
    virtual ~ISelectionOffset() = default;
    virtual void ApplySelectionOffset() = 0;
    virtual void RemoveSelectionOffset() = 0;
};

class IKvSearch {
public:
    virtual ~IKvSearch() = default;
    // One object, or null.
    virtual engine::SceneObject* Search() = 0;
};

class IKvStartSearching {
public:
    virtual ~IKvStartSearching() = default;
    virtual void StartSearching() = 0;
};

class IKvStopSearching {
public:
    virtual ~IKvStopSearching() = default;
    virtual void StopSearching() = 0;
};

/*
 * Stores an id in a template base and leaves it to the subclass's SetId to decide what is
 * accepted; the int version accepts any value. The base implements only the setter interface, so
 * the id is read through Id().
 */
#pragma once

#include <utility>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

template <class ID>
class IKvGetId {
public:
    virtual ~IKvGetId() = default;
    virtual ID GetId() = 0;
};

template <class ID>
class IKvSetId {
public:
    virtual ~IKvSetId() = default;
    virtual void SetId(ID id) = 0;
};

template <class ID>
class IKvIdentifier : public virtual IKvGetId<ID>, public virtual IKvSetId<ID> {};

// Holds an id of type ID that only the subclass may write.
template <class ID>
class KvIdentifier : public engine::Behaviour, public IKvSetId<ID> {
public:
    // The reference shows later writes and must not outlive the component.
    const ID& Id() const { return _id; }
    void SetId(ID id) override = 0;

protected:
    KvIdentifier() = default;
    void SetIdValue(ID id) { _id = std::move(id); }

private:
    // Value-initialised, so an int id reads 0 until set.
    ID _id{};
};

class KvIntIdentifier : public KvIdentifier<int> {
public:
    static void Reflect(engine::TypeBuilder<KvIntIdentifier>& r);

    void SetId(int id) override { SetIdValue(id); }
};

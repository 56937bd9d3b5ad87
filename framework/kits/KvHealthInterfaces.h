/*
 * Splits health and damage access into single-method interfaces, so a caller can depend on one
 * ability alone.
 */
#pragma once

class IKvGetHealth {
public:
    virtual ~IKvGetHealth() = default;
    virtual float GetHealth() = 0;
};

class IKvSetHealth {
public:
    virtual ~IKvSetHealth() = default;
    virtual void SetHealth(float health) = 0;
};

/* Virtual bases leave an implementer with one copy of each, even if it also inherits them
   virtually by another path. */
class IKvHealth : public virtual IKvGetHealth, public virtual IKvSetHealth {};

class IKvReceiveDamage {
public:
    virtual ~IKvReceiveDamage() = default;
    virtual void ReceiveDamage(float damageAmount) = 0;
};

class IGetDamage {
public:
    virtual ~IGetDamage() = default;
    virtual float GetDamage() = 0;
};

class ISetDamage {
public:
    virtual ~ISetDamage() = default;
    virtual void SetDamage(float damage) = 0;
};

#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

// The name picker, bound to the name input: keeps the last valid name for the run and answers an
// invalid one in `infoText`.
class KvUsernameSelection : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUsernameSelection>& r);

    static const std::string& UserName() { return _userName; }
    void SetUsername(std::string username);

    engine::Ref<engine::Text> infoText;

private:
    // The message of the first rule the name breaks; empty for a valid name.
    static std::string Validate(const std::string& username);
    void ShowInfo(const std::string& message);

    static inline std::string _userName;
};

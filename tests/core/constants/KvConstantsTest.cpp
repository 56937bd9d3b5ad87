/*
 * Pins the shared constants: the placeholder names, the key and scene texts, two enum numbers and
 * the shader property ids. Values are compared one by one with literals or with the engine's own
 * lookup. They are also gathered into sets, where a size below the number of entries means that
 * two entries share a value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "core/constants/KvConstants.h"
#include "engine/render/Material.h"

namespace {

// Accepts 3 to 11 characters, a capital followed by lowercase letters: Ann passes, while Al, anna
// and Mary-Ann fail. The length is tested first, so name[0] is read only when it exists.
bool IsGivenName(const std::string& name) {
    if (name.size() < 3 || name.size() > 11 || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    // The cast matters because islower is undefined for negative values, which a plain char can
    // hold.
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

TEST(KvConstants, PlaceholderNameLists) {
    const auto& male = KvConstants::FakeData::MaleNames;
    const auto& female = KvConstants::FakeData::FemaleNames;
    EXPECT_EQ(male.size(), 49u);
    EXPECT_EQ(female.size(), 48u);
    // Copying into a set drops repeats: 49 male names stay 49, while 48 female names shrink to 47.
    const std::set<std::string> maleSet(male.begin(), male.end());
    const std::set<std::string> femaleSet(female.begin(), female.end());
    EXPECT_EQ(maleSet.size(), 49u);
    EXPECT_EQ(femaleSet.size(), 47u) << "exactly one female name is listed twice";
    for (const auto& n : male) EXPECT_TRUE(IsGivenName(n)) << n;
    for (const auto& n : female) {
        EXPECT_TRUE(IsGivenName(n)) << n;
        EXPECT_EQ(maleSet.count(n), 0u) << n << " is in both lists";
    }
}

TEST(KvConstants, StoredKeysAndNames) {
    using P = KvConstants::KvData::KvPrefs;
    // The text can't be derived from the constant's name: SoundsEnabled is KvSoundsOn and
    // MusicEnabled is KvMusicOn. Data saved under a key is found again only while its text stays
    // the same.
    const std::pair<const char*, const char*> keys[] = {
        {P::AllCharactersData, "KvAllCharactersData"},
        {P::CurrentCharacterData, "KvCurrentCharacterData"},
        {P::UserData, "KvUserData"},
        {P::PlayerWinCount, "KvPlayerWinCount"},
        {P::PlayerBase, "KvPlayerBase"},
        {P::LevelNumber, "KvLevelNumber"},
        {P::Level, "KvLevel"},
        {P::Points, "KvPoints"},
        {P::LastActiveTime, "KvLastActiveTime"},
        {P::Quest, "KvQuest"},
        {P::SoundsVolume, "KvSoundsVolume"},
        {P::MusicVolume, "KvMusicVolume"},
        {P::SoundsEnabled, "KvSoundsOn"},
        {P::MusicEnabled, "KvMusicOn"},
        {P::HapticsOn, "KvHapticsOn"},
        {KvConstants::Scenes::Loading, "Loading"},
        {KvConstants::Scenes::LevelPrefix, "Level "},
        {KvConstants::Tags::Untagged, "Untagged"},
        {KvConstants::Tags::Enemy, "Enemy"},
        {KvConstants::MaterialConstants::Keywords::Emission, "_EmissionEnabled"},
    };
    std::set<std::string> distinct;
    for (const auto& [constant, literal] : keys) {
        // Compares the characters, not the pointers.
        EXPECT_STREQ(constant, literal);
        distinct.insert(constant);
    }
    // Two constants with the same text would leave 19 distinct entries for the 20 rows.
    EXPECT_EQ(distinct.size(), std::size(keys));
    // Pinned as numbers, since an enumerator inserted ahead of these could shift them unnoticed.
    EXPECT_EQ(static_cast<int>(KvConstants::Enums::ActivationType::Disable), 2);
    EXPECT_EQ(static_cast<int>(KvConstants::Enums::GameEvents::LevelFailed), 4);
}

TEST(KvConstants, ShaderIdsAreTheEnginesIds) {
    using Ids = KvConstants::MaterialConstants::ShaderIds;
    const std::pair<int, const char*> ids[] = {
        {Ids::BaseMap, "_BaseMap"},
        {Ids::BaseColor, "_BaseColor"},
        {Ids::EmissionMap, "_EmissionMap"},
        {Ids::EmissionColor, "_EmissionColor"},
        {Ids::EmissionIntensity, "_EmissionIntensity"},
        {Ids::EmissionEnabled, "_EmissionEnabled"},
    };
    std::set<int> distinct;
    for (const auto& [id, name] : ids) {
        // Checked in both directions, name to id and id to name. No number is written down, as the
        // ids are whatever the engine hands out.
        EXPECT_EQ(id, engine::Shader::PropertyToID(name)) << name;
        EXPECT_EQ(engine::Shader::NameOf(id), name);
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), std::size(ids));
}

}  // namespace

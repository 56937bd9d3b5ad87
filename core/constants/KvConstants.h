#pragma once

#include <string>
#include <vector>

// The framework's fixed names: tags, material names, scenes, small enumerations, placeholder
// leaderboard names and the keys of the framework's stored values.
struct KvConstants {
    KvConstants() = delete;

    struct Tags {
        static constexpr const char* Untagged = "Untagged";
        static constexpr const char* Enemy = "Enemy";
    };

    struct MaterialConstants {
        struct Keywords {
            static constexpr const char* Emission = "_EmissionEnabled";
        };
        // The engine's ids of the shader property names, looked up once at start-up.
        struct ShaderIds {
            static const int BaseMap;
            static const int BaseColor;
            static const int EmissionMap;
            static const int EmissionColor;
            static const int EmissionIntensity;
            static const int EmissionEnabled;
        };
    };

    struct Scenes {
        // Every scene change passes through this scene.
        static constexpr const char* Loading = "Loading";
        // Followed by the level number; the trailing space is part of the name.
        static constexpr const char* LevelPrefix = "Level ";
    };

    struct Enums {
        enum class ActivationType { None = 0, Enable = 1, Disable = 2 };
        enum class GameEvents { LevelStart = 0, Pause = 1, Unpause = 2, LevelComplete = 3, LevelFailed = 4 };
    };

    // Given names for the leaderboard's placeholder rows.
    struct FakeData {
        static std::vector<std::string> MaleNames;
        static std::vector<std::string> FemaleNames;
    };

    struct KvData {
        // Each key is stored under its literal value. The readers own the defaults.
        struct KvPrefs {
            static constexpr const char* AllCharactersData = "KvAllCharactersData";
            static constexpr const char* CurrentCharacterData = "KvCurrentCharacterData";
            static constexpr const char* UserData = "KvUserData";
            static constexpr const char* PlayerWinCount = "KvPlayerWinCount";
            static constexpr const char* PlayerBase = "KvPlayerBase";
            static constexpr const char* LevelNumber = "KvLevelNumber";
            static constexpr const char* Level = "KvLevel";
            static constexpr const char* Points = "KvPoints";
            static constexpr const char* LastActiveTime = "KvLastActiveTime";
            // A suffix: the stored key is the application identifier followed by this.
            static constexpr const char* Quest = "KvQuest";
            static constexpr const char* SoundsVolume = "KvSoundsVolume";
            static constexpr const char* MusicVolume = "KvMusicVolume";
            static constexpr const char* SoundsEnabled = "KvSoundsOn";
            static constexpr const char* MusicEnabled = "KvMusicOn";
            static constexpr const char* HapticsOn = "KvHapticsOn";
        };
    };
};

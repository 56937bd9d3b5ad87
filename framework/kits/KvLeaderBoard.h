#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/KvRunStatics.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kits/KvUserDataStr.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIPanel.h"

class KvLeaderBoardDataRow;

// The leaderboard screen. No leaderboard service stands behind it: entries are composed for one but
// never sent, and none arrive, so the panel stays on its loading indicator.
class KvLeaderBoard : public KvUIPanel {
public:
    // Extra data of an entry; its JSON is one object with the member "Gender".
    struct LeaderboardExtras {
        std::string Gender;

        LeaderboardExtras() = default;
        explicit LeaderboardExtras(std::string gender) : Gender(std::move(gender)) {}
        static void Reflect(engine::StructBuilder<LeaderboardExtras>& r) {
            r.Field("Gender", &LeaderboardExtras::Gender);
        }
    };

    // What would go to a leaderboard service.
    struct Entry {
        std::string name;
        int score = 0;
        std::string extras;
    };

    static void Reflect(engine::TypeBuilder<KvLeaderBoard>& r);

    void OnEnable() override;

    void GetLeaderBoard(bool show);
    void UploadFakeData(int minScore, int maxScore);
    // Composes the player's entry when online and a profile exists; sends nothing.
    static void UploadLeaderboardEntry(int score);

    // The last entry composed in this run, for whoever wants to send it.
    static const std::optional<Entry>& LastComposedEntry() { return _lastComposed; }

    bool ascendingOrder = false;
    engine::Ref<engine::Template> leaderBoardDataRowTemplate;
    engine::Ref<engine::RectTransform> contentRt;
    engine::Ref<engine::SceneObject> loading;
    int maxEntries = 100;

private:
    engine::Routine UploadFakeDataRoutine(int minScore, int maxScore);
    static std::string ExtrasJson(Gender gender);

    std::optional<std::vector<engine::Ref<KvLeaderBoardDataRow>>> _dataRowArr;
    static inline std::optional<KvUserDataStr> _userData;
    static inline std::optional<Entry> _lastComposed;
    static inline const KvRunStatics::Entry _runReset{[] {
        _userData.reset();
        _lastComposed.reset();
    }};
};

// One row of the leaderboard.
class KvLeaderBoardDataRow : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvLeaderBoardDataRow>& r);

    void SetRank(int rank);
    void SetName(const std::string& uName);
    void SetScore(int score);
    // Throws std::out_of_range for a value outside the enumeration.
    void SetGender(Gender gender);
    void ApplyUserBackground();
    void ApplyNonUserBackground();

    engine::Ref<engine::Text> userRank;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> userScore;
    engine::Ref<engine::Image> rowBg;
    engine::Ref<engine::Image> userScoreIcon;
    engine::Ref<engine::Image> genderIcon;
    engine::Ref<engine::Sprite> userRowSprite;
    engine::Ref<engine::Sprite> nonUserRowSprite;
    engine::Ref<engine::Sprite> firstRankScoreSprite;
    engine::Ref<engine::Sprite> noFirstRankScoreSprite;
    engine::Ref<engine::Sprite> maleSprite;
    engine::Ref<engine::Sprite> femaleSprite;

private:
    void ApplyFirstRankScoreIcon();
    void ApplyNoFirstRankScoreIcon();
};

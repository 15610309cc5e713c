#include "pages/LCMoreGames.h"

#include <algorithm>

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "kit/KitHistory.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"

namespace sr {

namespace {
bool AnyPictureArrived() {
    AdManager* m = Kit();
    return m && std::any_of(m->MgImgList.begin(), m->MgImgList.end(),
                            [](const std::string& name) { return !name.empty(); });
}
}  // namespace

void LCMoreGames::Describe(TypeInfo<LCMoreGames>& t) {
    t.field("MGList", &LCMoreGames::MGList)
        .field("MgListCount", &LCMoreGames::MgListCount)
        .method("CreateMGList", &LCMoreGames::CreateMGList)
        .method("Open", &LCMoreGames::Open)
        .method("Close", &LCMoreGames::Close)
        .method("SetMGList", &LCMoreGames::SetMGList)
        .method("MGBtnClick", &LCMoreGames::MGBtnClick);
}

void LCMoreGames::Awake() {
    instance.Take(this);
    IsCreatedMGList = false;
    KitPages& k = KitPages::Get();
    k.createMoreGamesList = [](int count) {
        if (LCMoreGames* p = instance.get()) p->CreateMGList(count);
    };
    k.moreGamesListCreated = [] {
        LCMoreGames* p = instance.get();
        return p && p->IsCreatedMGList;
    };
    k.openMoreGames = [] {
        if (LCMoreGames* p = instance.get()) p->Open();
    };
    k.closeMoreGames = [] {
        if (LCMoreGames* p = instance.get()) p->Close();
    };
    gameObject()->SetActive(false);
}

void LCMoreGames::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages& k = KitPages::Get();
    k.createMoreGamesList = nullptr;
    k.moreGamesListCreated = nullptr;
    k.openMoreGames = nullptr;
    k.closeMoreGames = nullptr;
}

// A configuration may list more games than the strip has tiles: the extra pictures
// have nowhere to go.
void LCMoreGames::CreateMGList(int count) {
    // Both are set before the kit is looked up, so the list counts as created even when there are
    // no pictures to hand out.
    MgListCount = count;
    IsCreatedMGList = true;
    AdManager* m = Kit();
    if (!m) return;
    // Picture i goes to tile i; an empty slot or a tile without an Image is skipped without
    // shifting the rest.
    for (size_t i = 0; i < m->MgImgList.size() && i < MGList.size(); ++i) {
        Image* img = MGList[i] ? MGList[i]->GetComponent<Image>() : nullptr;
        if (img) img->setSprite(Sprite(m->MgImgList[i]));
    }
}

void LCMoreGames::Open() {
    // Without a picture the strip is not shown and the rotation does not move on.
    if (!AnyPictureArrived()) return;
    gameObject()->SetActive(true);
    // SetMGList lights one tile and hides none, so the tile of the last opening has to go dark
    // first.
    for (auto& tile : MGList)
        if (tile) tile->SetActive(false);
    SetMGList();
}

void LCMoreGames::Close() { gameObject()->SetActive(false); }

void LCMoreGames::SetMGList() {
    // Never past the strip's own tiles, whatever count the configuration gave.
    int tiles = std::min(MgListCount, static_cast<int>(MGList.size()));
    if (tiles <= 0) return;
    int last = Prefs::GetInt(PrefKeys::LastShownMGIndex, PrefKeys::LastShownMGIndexAbsent);
    // A stored index below the absent value (a damaged store) starts from the first game.
    int next = last < PrefKeys::LastShownMGIndexAbsent || last >= tiles - 1 ? 0 : last + 1;
    if (GameObject* tile = MGList[static_cast<size_t>(next)].get()) tile->SetActive(true);
    Prefs::SetInt(PrefKeys::LastShownMGIndex, next);
    KitHistory::Note("moreGames", "tile " + std::to_string(next));
}

// A tile past the configured links (a short list in the document) opens nothing.
void LCMoreGames::MGBtnClick(int index) {
    AdManager* m = Kit();
    if (!m || index < 0 || index >= static_cast<int>(m->MgLinkToList.size())) return;
    UrlOpener::Open(m->MgLinkToList[static_cast<size_t>(index)]);
}

}  // namespace sr

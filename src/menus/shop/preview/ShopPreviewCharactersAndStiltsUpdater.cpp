/*
 * Keeps the shop's preview models in step with the selected item, as two independent components.
 * One composes a figure from a character and a pair of stilts, the other shows one model for
 * whichever item is selected. Both need Construct before they start, show a first model from the
 * saved choices in WhenStarted, and then follow CurrentSelectedShopItemID while enabled. A
 * selection clears the children, loads a template asynchronously, instantiates it below the
 * component's object and lets it swell to size. They settle overlapping loads in opposite ways:
 * the figure's loader refuses a second request, while the model spawner numbers its requests and
 * discards the overtaken one.
 */
#include "menus/shop/preview/ShopPreviewCharactersAndStiltsUpdater.h"

#include "character/skin/CharacterPreviewFacade.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/skin/ShopPreviewCharacterDanceAnimsPlayer.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsReplacer.h"
#include "common/transform/TransformExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "engine/platform/Report.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "menus/shop/preview/ShopPreviewRules.h"

namespace CodeBase {
namespace {

constexpr float PopDuration = 0.15f;  ///< Seconds for a new model to swell to its size.

// Turns a missing configuration into an error while the component is constructed, so the pointers
// it fills need no null check later. The name serves the message alone.
template <class T>
std::shared_ptr<T> Required(IConfigsService& configsService, const char* name) {
    std::shared_ptr<T> config = configsService.GetConfig<T>();
    if (!config) throw Engine::Error("the shop's preview has no {}", name);
    return config;
}

/// The chosen item of a tab, else its first item.
eShopItem ChosenOrFirst(const ShopConfig& config, const ChosenItemsData& chosen, eShopTab tab) {
    // A stored choice is returned without a look at the tab's configuration. The fallback needs a
    // configured tab with at least one item and throws otherwise, so callers never receive None.
    if (const eShopItem item = chosen.Get(tab); item != eShopItem::None) return item;
    const ShopTabConfig* tabConfig = config.GetTabConfigByID(tab);
    if (!tabConfig || tabConfig->Items.empty()) throw Engine::Error("the shop has no {} to show", Engine::NameOf(tab));
    return tabConfig->Items.front()->UID;
}

// An unknown item gives an empty reference, which both loading routines take as nothing to show
// rather than as an error.
Engine::TemplateRef PreviewOf(const ShopConfig& config, eShopItem item) {
    const std::shared_ptr<ItemConfig> itemConfig = config.GetItemConfigByID(item);
    return itemConfig ? itemConfig->PreviewObject : Engine::TemplateRef{};
}

// Kills the owner's running tweens first, so that two of them never scale models at once. OutBack
// overshoots the target a little before it settles: a figure goes from 0.5 past 1 and back to 1, a
// single model does the same from 0.
void Pop(const Component& owner, Object& model, float from) {
    owner.Tweens().Kill();
    model.SetLocalScale(Vec3(from));
    owner.Tweens().Scale(model, 1, PopDuration).SetEase(Engine::Ease::OutBack).SetId(owner);
}

}  // namespace

void ShopPreviewCharactersAndStiltsUpdater::Construct(IConfigsService& configsService,
                                                      IPersistentProgressService& persistentProgress,
                                                      IRuntimeProgressService& runtimeProgress,
                                                      IAssetsProvider& assetsProvider) {
    _config = Required<ShopConfig>(configsService, "shop configuration");
    _characterConfig = Required<CharacterConfig>(configsService, "character configuration");
    _stiltsConfig = Required<StiltsConfig>(configsService, "stilts configuration");
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _assetsProvider = &assetsProvider;
}

void ShopPreviewCharactersAndStiltsUpdater::WhenStarted() {
    // The report is optional: where the service is not registered, the preview runs without it.
    // The callback reads the state at the time it is called, not the state at start.
    if (auto* report = Engine::World::Current().Services().TryResolve<Engine::Report>()) {
        report->Add(*this, "preview", [this] { return Engine::ReportValue(Shown()); });
    }
    const ChosenItemsData& chosen = _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems();
    eShopItem first = chosen.Get(_config->DefaultTabID);
    if (first == eShopItem::None) first = ChosenOrFirst(*_config, chosen, eShopTab::Characters);
    CreateCharacterPreview(PreviewOf(*_config, first));
}

void ShopPreviewCharactersAndStiltsUpdater::WhenEnabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Add(
        this, &ShopPreviewCharactersAndStiltsUpdater::SelectionChanged);
}

// Removal names the same object and method that WhenEnabled added. The template is given back here
// too, unless its load is still running.
void ShopPreviewCharactersAndStiltsUpdater::WhenDisabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Remove(
        this, &ShopPreviewCharactersAndStiltsUpdater::SelectionChanged);
    ReleaseTemplate();
}

void ShopPreviewCharactersAndStiltsUpdater::WhenDestroyed() { Tweens().Kill(); }

void ShopPreviewCharactersAndStiltsUpdater::ReleaseTemplate() {
    // A load on its way is left to end: stopping it would fail the routine that waits for it.
    if (!_characterHandle.IsEmpty() && !_characterHandle.IsRunning()) _assetsProvider->ReleaseHandle(_characterHandle);
}

// The three places keep their meaning when a part is missing: a figure without a replacer or a
// dance player leaves an empty string there, while no figure at all gives an empty list.
std::vector<std::string> ShopPreviewCharactersAndStiltsUpdater::Shown() const {
    const CharacterPreviewFacade* preview = _currentCharacterPreview.Get();
    if (!preview) return {};
    const auto* dance = preview->Self().Find<ShopPreviewCharacterDanceAnimsPlayer>();
    return {Engine::NameOf(preview->ID), preview->Replacer ? Engine::NameOf(preview->Replacer->CurrentStiltsID()) : "",
            dance ? dance->CurrentDance() : ""};
}

// An item without a configuration counts as not shown, and one without a saved record counts as
// locked. A locked item can still pass the rule, if its unlock type is Ads.
bool ShopPreviewCharactersAndStiltsUpdater::IsModelShown(eShopItem item) const {
    const std::shared_ptr<ItemConfig> itemConfig = _config->GetItemConfigByID(item);
    if (!itemConfig) return false;
    const ShopItemData* record = _persistentProgress->PlayerProgress().ShopItemsData.TryGetByID(item);
    return ShopPreviewRules::IsModelShown(*itemConfig, record && record->IsUnlocked.Value());
}

// Starts from the saved pair and overwrites one half with the selection. With character A and
// stilts S chosen, selecting stilts T gives A on T, and selecting character B gives B with S. An
// item that belongs to no tab leaves the preview as it is.
void ShopPreviewCharactersAndStiltsUpdater::SelectionChanged(eShopItem item) {
    const ShopTabConfig* tab = _config->GetTabConfigByItemID(item);
    if (!tab) return;
    const ChosenItemsData& chosen = _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems();
    eShopItem character = ChosenOrFirst(*_config, chosen, eShopTab::Characters);
    eShopItem stilts = ChosenOrFirst(*_config, chosen, eShopTab::Stilts);
    (tab->UID == eShopTab::Stilts ? stilts : character) = item;

    // The right figure already stands, so a change of stilts is enough: no new load and no new
    // pop. Stilts that may not be shown yet are replaced by the black ones.
    if (CharacterPreviewFacade* preview = _currentCharacterPreview.Get(); preview && preview->ID == character) {
        ReplaceStilts(IsModelShown(stilts) ? stilts : eShopItem::StiltsBlack);
        return;
    }
    // The pop may still be scaling the figure that is about to go, so the tweens end before the
    // children are cleared.
    Tweens().Kill();
    TransformExtensions::ClearChildren(Self());
    // Until the next figure stands, CurrentPreview gives null and Shown gives an empty list.
    _currentCharacterPreview = {};
    CreateCharacterPreview(IsModelShown(character) ? PreviewOf(*_config, character)
                                                   : _characterConfig->LockedDummyPreviewCharacter.Asset);
}

// Loads a figure, stands it below this object, sets its feet and body targets and then asks for
// its stilts. The caller must already have removed the earlier figure, as nothing here does so.
Task<> ShopPreviewCharactersAndStiltsUpdater::CreateCharacterPreview(Engine::TemplateRef reference) {
    // A request while a figure is on its way is dropped: the earlier one shows until the next selection.
    if (_createCharacterPreviewInProgress) co_return;
    _createCharacterPreviewInProgress = true;
    // Has to come before the new load overwrites _characterHandle, or the old handle could no
    // longer be released.
    ReleaseTemplate();
    if (!reference) {
        // Each way out after the flag is raised has to lower it again. If this one did not, a
        // single item without a preview model would block all later figures.
        _createCharacterPreviewInProgress = false;
        co_return;
    }
    const Engine::AssetHandle<Engine::Template> handle = _characterHandle = _assetsProvider->LoadPersistent(reference);
    const std::shared_ptr<Engine::Template> source = co_await handle;
    // Lowered before the source is checked, so that a load that brings nothing does not hold up
    // the next request.
    _createCharacterPreviewInProgress = false;
    if (!source) throw Engine::Error("the preview figure {} did not load", reference.Address);
    Object& made = Engine::Instantiate(*source, {.Parent = &Self()});
    auto* preview = made.Find<CharacterPreviewFacade>();
    if (!preview) {
        // The instance is already a child of this object, so it is destroyed before the error
        // leaves; otherwise a figure that nothing tracks would stay in the preview.
        made.Destroy();
        throw Engine::Error("the preview figure {} has no CharacterPreviewFacade", reference.Address);
    }
    _currentCharacterPreview = preview;
    made.SetLocalPosition(Vec3(0));
    made.SetLocalRotation(Quat(1, 0, 0, 0));
    // Covers the skin's objects present now. Stilt parts are added later and get their layer in
    // ReplaceStilts.
    TransformExtensions::SetLayerRecursively(preview->SkinInfo->Self(), UILayer);
    Pop(*this, made, 0.5f);
    // With the default values the left foot goes to z 0.2, the right one to z -0.2 and the body to
    // y 2.8.
    preview->TargetL->SetLocalPosition({0, 0, _stiltsTargetsXAxisOffset});
    preview->TargetR->SetLocalPosition({0, 0, -_stiltsTargetsXAxisOffset});
    preview->TargetBody->SetLocalPosition({0, _bodyTargetHeight, 0});
    // Not awaited: the figure shows at once and its stilts follow when their own routine is done.
    ReplaceStilts(
        ChosenOrFirst(*_config, _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems(), eShopTab::Stilts));
}

Task<> ShopPreviewCharactersAndStiltsUpdater::ReplaceStilts(eShopItem stilts) {
    // Content may name a skin that has no model yet: the figure keeps the stilts it has.
    if (!ShopPreviewRules::CanMakeStilts(*_stiltsConfig, stilts)) co_return;
    // A reference rather than a plain pointer, because the figure may be destroyed during the wait
    // below; the second check then finds it empty.
    const Ref<CharacterPreviewFacade> preview = _currentCharacterPreview;
    if (!preview || !preview->Replacer) co_return;
    // The replacer's own routine ends with the figure, which a new selection may take away first: waiting for it
    // to end, rather than awaiting it, lets that pass quietly.
    const Task<> replacing = preview->Replacer->ReplaceAsync(stilts);
    if (replacing.IsRunning()) co_await Engine::Until([replacing] { return !replacing.IsRunning(); });
    // Parts go on only if the replacement succeeded, the figure still stands and no other stilts
    // have taken the place of the requested ones meanwhile.
    if (!replacing.HasSucceeded() || !preview || preview->Replacer->CurrentStiltsID() != stilts) co_return;
    const CharacterSkinInfo& skin = *preview->SkinInfo;
    if (!skin.StiltL || !skin.StiltR) co_return;
    const int parts = ShopPreviewRules::PartsToShow(skin.StiltL->IsHalfLength());
    // Both stilts get the same number of parts, three each for half-length ones and one each
    // otherwise. The layer is set after the loop, so that it reaches the new parts as well.
    for (Stilt* stilt : {skin.StiltL.Get(), skin.StiltR.Get()}) {
        for (int i = 0; i < parts; ++i) stilt->AddPart(true);
        TransformExtensions::SetLayerRecursively(stilt->Self(), UILayer);
    }
}

void ShopPreviewObjectsSpawner::Construct(IConfigsService& configsService,
                                          IPersistentProgressService& persistentProgress,
                                          IRuntimeProgressService& runtimeProgress, IAssetsProvider& assetsProvider) {
    _config = Required<ShopConfig>(configsService, "shop configuration");
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _assetsProvider = &assetsProvider;
}

void ShopPreviewObjectsSpawner::WhenStarted() {
    const eShopItem first = ChosenOrFirst(*_config, _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems(),
                                          _config->DefaultTabID);
    // The counter goes up before the call, so the first request carries 1 and equals _requests
    // until another selection comes.
    CreatePreview(PreviewOf(*_config, first), ++_requests);
}

void ShopPreviewObjectsSpawner::WhenEnabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Add(
        this, &ShopPreviewObjectsSpawner::SelectionChanged);
}

void ShopPreviewObjectsSpawner::WhenDisabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Remove(
        this, &ShopPreviewObjectsSpawner::SelectionChanged);
    if (!_handle.IsEmpty() && !_handle.IsRunning()) _assetsProvider->ReleaseHandle(_handle);
}

void ShopPreviewObjectsSpawner::WhenDestroyed() { Tweens().Kill(); }

void ShopPreviewObjectsSpawner::SelectionChanged(eShopItem item) {
    // An item without a configuration leaves the present model standing and does not count as a
    // request.
    if (!_config->GetItemConfigByID(item)) return;
    TransformExtensions::ClearChildren(Self());
    // Counts even when the item has no model: the empty request still overtakes a load on its way,
    // so an older model cannot appear in the cleared spot.
    CreatePreview(PreviewOf(*_config, item), ++_requests);
}

Task<> ShopPreviewObjectsSpawner::CreatePreview(Engine::TemplateRef reference, int request) {
    // A load on its way is left to end, and then drops what it brought.
    if (!_handle.IsEmpty() && !_handle.IsRunning()) _assetsProvider->ReleaseHandle(_handle);
    if (!reference) co_return;
    // The local handle stays with this request, while a later selection may put its own into
    // _handle during the wait.
    const Engine::AssetHandle<Engine::Template> handle = _handle = _assetsProvider->LoadPersistent(reference);
    const std::shared_ptr<Engine::Template> source = co_await handle;
    // A later selection owns the spot now; its own load puts its model there, once.
    if (request != _requests) co_return;
    if (!source) throw Engine::Error("the preview model {} did not load", reference.Address);
    Object& made = Engine::Instantiate(*source, {.Parent = &Self()});
    made.SetLocalPosition(Vec3(0));
    made.SetLocalRotation(Quat(1, 0, 0, 0));
    TransformExtensions::SetLayerRecursively(made, ShopPreviewCharactersAndStiltsUpdater::UILayer);
    Pop(*this, made, 0);
}

}  // namespace CodeBase

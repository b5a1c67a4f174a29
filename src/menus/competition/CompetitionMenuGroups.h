#pragma once

#include "common/Basics.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ParticipantFacade;

/// The player's row, or marker: the chosen character's portrait and "YOU"; the flag stays as the window has it.
class PlayerGroupUpdater final : public Component {
public:
    static void Describe(Fields<PlayerGroupUpdater>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenStarted() override;

    IConfigsService* _configsService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

/// The found opponent's row, or its marker on the race bar, from the run's current opponent.
class OpponentGroupUpdater final : public Component {
public:
    static void Describe(Fields<OpponentGroupUpdater>&) {}

    void Construct(IConfigsService& configsService, IRuntimeProgressService& runtimeProgressService);

private:
    void WhenStarted() override;

    IConfigsService* _configsService = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
};

/// Fills the spinning list with decoys: random opponents' portraits, nicknames and flags.
class FindingOpponentGroupGenerator final : public Component {
public:
    static void Describe(Fields<FindingOpponentGroupGenerator>& fields) {
        fields("_content", &FindingOpponentGroupGenerator::_content)(
            "_opponentsGroupsCount", &FindingOpponentGroupGenerator::_opponentsGroupsCount);
    }

    void Construct(IConfigsService& configsService) { _configsService = &configsService; }

private:
    void WhenStarted() override;

    Ref<Object> _content;
    int _opponentsGroupsCount = 5;
    IConfigsService* _configsService = nullptr;
};

/// The competition level's prize, each currency shown only when there is some of it.
class CompetitionMenuPrizeUpdater final : public Component {
public:
    static void Describe(Fields<CompetitionMenuPrizeUpdater>& fields) {
        fields("_gemsGroup", &CompetitionMenuPrizeUpdater::_gemsGroup)("_diamondsGroup",
                                                                       &CompetitionMenuPrizeUpdater::_diamondsGroup)(
            "_gemsText", &CompetitionMenuPrizeUpdater::_gemsText)("_diamondsText",
                                                                  &CompetitionMenuPrizeUpdater::_diamondsText);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenStarted() override;

    Ref<Object> _gemsGroup;
    Ref<Object> _diamondsGroup;
    Ref<Engine::Label> _gemsText;
    Ref<Engine::Label> _diamondsText;
    IConfigsService* _configsService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

}  // namespace CodeBase

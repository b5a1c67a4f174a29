/*
 * Tests a container that makes objects from bound types and finds their constructor arguments by
 * itself. Bind registers a type under its contracts, Resolve makes the one instance or finds it,
 * Create makes a new one for the caller, and Inject calls Construct on an object made elsewhere.
 * Sub containers fall back on their parent and are ticked and ended with it. The small classes
 * below write to a shared journal, so a test can check what was made, ticked and ended, and in
 * which order.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Journal = std::vector<std::string>;

class ISaves {
public:
    virtual ~ISaves() = default;
};
class ILoads {
public:
    virtual ~ILoads() = default;
};
// Bound by no test, so asking for it shows what happens to a contract that is missing.
class IUnbound {
public:
    virtual ~IUnbound() = default;
};

/// Notes its making and its end in a journal that it is given.
class Noted {
public:
    // The journal is kept by reference and written to again in the destructor, so it has to
    // outlive the object.
    Noted(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        _journal.push_back("made " + _name);
    }
    ~Noted() { _journal.push_back("ended " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

class Storage final : public ISaves, public ILoads, public Noted {
public:
    explicit Storage(Journal& journal) : Noted(journal, "storage") {}
};

class Progress final : public Noted {
public:
    // The container has to have an ISaves before it can call this, which is why storage is noted
    // before progress.
    Progress(Journal& journal, ISaves& saves) : Noted(journal, "progress"), Saves(saves) {}
    ISaves& Saves;
};

class Ticker final : public ITickable, public Noted {
public:
    explicit Ticker(Journal& journal) : Noted(journal, "ticker"), Lines(journal) {}
    void Tick() override { Lines.push_back("tick"); }
    Journal& Lines;
};

class Broken final : public ITickable {
public:
    void Tick() override { throw Error("no disk"); }
};

/// Needs what it is: the first of two that need each other.
class Chicken;
// Egg and Chicken each need the other in their constructors, so neither can be made first.
class Egg {
public:
    explicit Egg(Chicken&) {}
};
class Chicken {
public:
    explicit Chicken(Egg&) {}
};

class Widget {
public:
    // Both arguments are references, so both have to be bound; Gadget shows the optional form.
    void Construct(ILoads& loads, const Progress& progress) {
        Loads = &loads;
        Known = &progress;
    }
    ILoads* Loads = nullptr;
    const Progress* Known = nullptr;
};

/// Works without what it takes by pointer.
class Gadget {
public:
    // Calls tells a Construct that ran and was given null from one that did not run.
    void Construct(ILoads* loads, IUnbound* unbound) {
        Loads = loads;
        Unbound = unbound;
        ++Calls;
    }
    ILoads* Loads = nullptr;
    IUnbound* Unbound = nullptr;
    int Calls = 0;
};

/// Its `Construct` takes values, which its owner hands it after making it: injection leaves it alone.
class Cell {
public:
    void Construct(int index, ILoads&) { Index = index; }
    int Index = -1;
};

/// Its `Construct` is asynchronous: whoever owns it awaits it, so injection leaves it alone.
class Loader {
public:
    Task<> Construct(ILoads&) {
        ++Calls;
        return {};
    }
    int Calls = 0;
};

class ContainerTest : public testing::Test {
protected:
    ContainerTest() { container.BindInstance<Journal>(journal); }

    LogCapture log;
    // Declared before the container and so destroyed after it: the singletons write their ends
    // here while the container goes.
    Journal journal;
    Container container;
};

TEST_F(ContainerTest, ASingletonIsMadeOnFirstUseAndServesEachOfItsContracts) {
    container.Bind<Storage, ISaves, ILoads>();
    container.Bind<Progress>();
    // Binding alone makes nothing.
    EXPECT_TRUE(journal.empty());
    Progress& progress = container.Resolve<Progress>();
    EXPECT_EQ(&progress.Saves, &container.Resolve<ISaves>());
    // The two contracts are different bases of Storage and may have different addresses, so both
    // are cast back to the whole object before comparing.
    EXPECT_EQ(dynamic_cast<Storage*>(&container.Resolve<ILoads>()), dynamic_cast<Storage*>(&progress.Saves));
    EXPECT_EQ(&container.Resolve<Progress>(), &progress);
    EXPECT_THAT(journal, ElementsAre("made storage", "made progress"));
    EXPECT_EQ(container.TryResolve<IUnbound>(), nullptr);
}

TEST_F(ContainerTest, CreateDeducesConstructorArgumentsAndInjectCallsConstruct) {
    container.Bind<Storage, ISaves, ILoads>();
    container.Bind<Progress>();
    // Create hands over an instance of its own, which the container does not keep; the singleton
    // resolved next is another object.
    const std::unique_ptr<Progress> fresh = container.Create<Progress>();
    EXPECT_NE(fresh.get(), &container.Resolve<Progress>());

    Widget widget;
    container.Inject(widget);
    EXPECT_EQ(widget.Loads, &container.Resolve<ILoads>());
    EXPECT_EQ(widget.Known, &container.Resolve<Progress>());

    Gadget gadget;
    container.Inject(gadget);
    EXPECT_EQ(gadget.Calls, 1);
    EXPECT_EQ(gadget.Loads, &container.Resolve<ILoads>());
    EXPECT_EQ(gadget.Unbound, nullptr) << "a pointer to what nothing binds is null";

    Loader loader;
    container.Inject(loader);
    EXPECT_EQ(loader.Calls, 0);

    Cell cell;
    container.Inject(cell);
    EXPECT_EQ(cell.Index, -1);
}

TEST_F(ContainerTest, EagerAndTickingSingletonsAreMadeAtOnceAndTickedWithSubContainers) {
    container.BindEager<Storage, ISaves>();
    Container& sub = container.CreateSubContainer();
    // Ticker is bound without asking for eager making, but as an ITickable it has to exist before
    // the first Tick. Calls on the parent reach it in the sub container.
    sub.Bind<Ticker>();
    container.CreateEagerSingletons();
    EXPECT_THAT(journal, ElementsAre("made storage", "made ticker"));
    container.Tick();
    container.Tick();
    EXPECT_THAT(journal, ElementsAre("made storage", "made ticker", "tick", "tick"));
}

TEST_F(ContainerTest, ATickThatThrowsIsLoggedAndTheOthersGoOn) {
    // Broken is bound ahead of Ticker, so its error must not keep the tick from getting to the
    // next in line.
    container.Bind<Broken>();
    container.Bind<Ticker>();
    container.CreateEagerSingletons();
    container.Tick();
    EXPECT_THAT(journal, ElementsAre("made ticker", "tick"));
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Broken"));
    EXPECT_THAT(errors[0], HasSubstr("no disk"));
}

TEST_F(ContainerTest, ErrorsNameTheContract) {
    container.Bind<Progress>();
    container.Bind<Chicken>();
    container.Bind<Egg>();
    // Storage also implements ILoads, but it is bound as ISaves alone, so it does not answer for
    // the other contract.
    container.Bind<Storage, ISaves>();
    Container& sub = container.CreateSubContainer();
    // The sub container has no ILoads and turns to its parent, whose answer is this same provider.
    // The request has to end in an error instead of going round for ever.
    container.BindProvider<ILoads>([&sub]() -> ILoads& { return sub.Resolve<ILoads>(); });
    struct Case {
        std::function<void()> resolve;
        std::string message;
    };
    // Each call waits in a lambda so that it throws inside the loop's try. Chicken needs Egg,
    // which needs Chicken again, so the error names the type where the circle closed.
    const Case cases[] = {
        {[&] { container.Resolve<IUnbound>(); }, "Nothing binds Testing::(anonymous namespace)::IUnbound"},
        {[&] { container.Resolve<Chicken>(); }, "Testing::(anonymous namespace)::Chicken needs itself"},
        {[&] { container.Bind<Storage, ISaves>(); }, "Testing::(anonymous namespace)::ISaves is bound twice"},
        {[&] { container.Resolve<ILoads>(); }, "Nothing binds Testing::(anonymous namespace)::ILoads"},
    };
    for (const Case& c : cases) {
        try {
            c.resolve();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    // A failed making leaves nothing half made behind.
    EXPECT_THROW(container.Resolve<Chicken>(), Error);
}

TEST_F(ContainerTest, WhatItMadeEndsInReverseOrderAcrossSubContainers) {
    // A container of its own, since the test has to destroy it and then read the journal. It needs
    // the journal bound again, as the fixture's container is not its parent.
    auto parent = std::make_unique<Container>();
    parent->BindInstance<Journal>(journal);
    parent->Bind<Storage, ISaves>();
    Container& sub = parent->CreateSubContainer();
    sub.Bind<Ticker>();
    parent->BindProvider<Ticker>([&sub]() -> Ticker& { return sub.Resolve<Ticker>(); });
    parent->Bind<Progress>();
    // The ticker is made first, though it lives in the sub container. It therefore has to end
    // last, which rules out ending a sub container as a whole before its parent's objects.
    parent->Resolve<Ticker>();
    parent->Resolve<Progress>();
    // What the sub container does not bind it finds in its parent, as the same instance.
    EXPECT_EQ(sub.TryResolve<Progress>(), &parent->Resolve<Progress>());
    parent.reset();
    EXPECT_THAT(journal, ElementsAre("made ticker", "made storage", "made progress", "ended progress", "ended storage",
                                     "ended ticker"));
}

TEST_F(ContainerTest, AFactoryMakesNewInstancesFromItsContainer) {
    container.Bind<Storage, ISaves>();
    container.Bind<Factory<Progress>>();
    const Factory<Progress>& factory = container.Resolve<Factory<Progress>>();
    const std::unique_ptr<Progress> first = factory.Create();
    const std::unique_ptr<Progress> second = factory.Create();
    EXPECT_NE(first.get(), second.get());
    // The instances are new, but what they need still comes from the container: they share its one
    // ISaves.
    EXPECT_EQ(&first->Saves, &container.Resolve<ISaves>());
}

}  // namespace
}  // namespace Testing

#pragma once

// Statics that hold one run's state (a first registration, a counter, a flag set once) say here how
// a run starts over. A process normally holds one run; a fresh engine in the same process (each test
// case of a test program) calls ResetAll so it starts as a fresh launch would.
class KvRunStatics {
public:
    using ResetFn = void (*)();

    // A namespace-scope `static const KvRunStatics::Entry` in the owner's source file registers its reset.
    struct Entry {
        explicit Entry(ResetFn reset) { Add(reset); }
    };

    static void ResetAll();

private:
    static void Add(ResetFn reset);
};

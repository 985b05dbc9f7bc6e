/*
 * Tests the task loop, the error kept for each thread and the text helpers. The loop tests centre
 * on lifetimes: a task made by a target's factory is skipped once the target is gone, while a
 * target being destroyed waits for a call that is already running.
 */
#include "Fundal/Error.h"
#include "Fundal/MessageLoop.h"
#include "Fundal/ScopedRunnableMethodFactory.h"
#include "Fundal/StringUtil.h"

#include <gmock/gmock.h>

#include <future>

using namespace Fundal;
using testing::ElementsAre;

namespace {

// The factory holds this object's address, so a Recorder must stay where it was built.
struct Recorder {
    void record(int value) { values->push_back(value); }

    std::vector<int>* values;
    CScopedRunnableMethodFactory<Recorder> factory{this};
};

}  // namespace

TEST(NotifyLoop, RunsTasksInOrderAndSkipsThoseWhoseTargetIsGone)
{
    CMessageLoopBase loop;
    std::vector<int> values;
    Recorder living{&values};
    // The temporary Recorder dies at the end of this statement, so its task outlives its target
    // before it is even posted.
    auto orphan = Recorder{&values}.factory.NewRunnableMethod(&Recorder::record, 2);

    loop.PostTask(living.factory.NewRunnableMethod(&Recorder::record, 1));
    loop.PostTask(std::move(orphan));
    loop.PostTask(living.factory.NewRunnableMethod(&Recorder::record, 3));
    loop.Flush();

    EXPECT_THAT(values, ElementsAre(1, 3));
}

TEST(NotifyLoop, TargetOutlivesACallInProgress)
{
    struct Slow {
        void work(std::promise<void>* started)
        {
            started->set_value();
            for (int& value : values)
                *total += value;
        }

        long* total;
        std::vector<int> values = std::vector(1'000'000, 1);
        // Declared last and so destroyed first. Its wait for the running call ends before the
        // vector that work() reads is freed.
        CScopedRunnableMethodFactory<Slow> factory{this};
    };
    CMessageLoopBase loop;
    long total = 0;
    std::promise<void> started;
    {
        Slow target{&total};
        loop.PostTask(target.factory.NewRunnableMethod(&Slow::work, &started));
        // Without this wait the target could die before the task starts. The task would then be
        // skipped and total would stay 0.
        started.get_future().wait();
    }
    EXPECT_EQ(total, 1'000'000);
}

TEST(LastError, BelongsToItsThread)
{
    Error::SetLastError(Error::NotLoggedIn);

    const auto failElsewhere = []() -> std::optional<int> { return Error::Fail(Error::InvalidParameter); };
    EXPECT_EQ(std::async(std::launch::async, failElsewhere).get(), std::nullopt);

    EXPECT_EQ(Error::GetLastError(), Error::NotLoggedIn);
}

TEST(Texts, AreCutBetweenCharactersAndReadWithinTheirField)
{
    // The middle character takes three bytes in UTF-8. Three bytes would split it, so only "a" is
    // kept, while four end exactly behind it.
    EXPECT_EQ(StringUtil::CutToBytes("a\u58C1b", 3), "a");
    EXPECT_EQ(StringUtil::CutToBytes("a\u58C1b", 4), "a\u58C1");

    std::array<char, 4> field{};
    // Four characters fill the field and leave no room for a terminating zero, so reading must
    // stop at the field's end.
    StringUtil::SetFieldText(field, "abcdef");
    EXPECT_EQ(StringUtil::FieldText(field), "abcd");
    StringUtil::SetFieldText(field, "x");
    EXPECT_THAT(field, ElementsAre('x', 0, 0, 0));
}

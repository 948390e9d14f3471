// A reader on another thread follows a search's matches through its feed: it reads each match's
// offsets exactly as the search leaves them, across blocks, and lets go when the search fails.
#include "MatchCollection.h"
#include "MatchFeed.h"
#include "Matcher.h"
#include "RunControl.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// What a reader of the feed saw: every offset of every match it read, in order.
struct Followed
{
    bool began = false;
    bool complete = false;
    bool closed = false;
    std::size_t read = 0;
    std::vector<std::int32_t> offsets;
};

// Reads every match the feed gives until it closes, as the window's reader does; a failed
// search is let go of at once. `began` is what MatchFeed::begin answered.
Followed follow(MatchFeed& feed, bool began)
{
    Followed seen;
    seen.began = began;
    if (!seen.began)
        return seen;
    for (;;) {
        const MatchFeed::Published published = feed.waitBeyond(seen.read);
        if (published.closed && !published.complete) {
            seen.closed = true;
            break;
        }
        const std::size_t stride = static_cast<std::size_t>(feed.groupCount() + 1) * 2;
        for (; seen.read < published.count && !feed.dropped(); ++seen.read) {
            const std::int32_t* at = feed.offsetsOf(seen.read);
            seen.offsets.insert(seen.offsets.end(), at, at + stride);
        }
        if (published.closed) {
            seen.closed = true;
            seen.complete = seen.read == published.count;
            break;
        }
    }
    feed.end();
    return seen;
}

} // namespace

class MatchFeedTest : public QObject
{
    Q_OBJECT

private slots:
    // A reader that follows a search reads what the finished collection holds, including
    // groups that took no part, over more than one block of matches.
    void readerSeesTheCollection_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("matches");

        const QString pairs = QStringLiteral("12-3 x-7 ").repeated(80000);
        QTest::newRow("groups, some not taking part, over two blocks")
            << QStringLiteral("(\\d+)?-(\\d+)") << pairs << 160000;
        QTest::newRow("empty matches") << QString() << QStringLiteral("ab").repeated(3000) << 6001;
        QTest::newRow("fewer matches than a piece")
            << QStringLiteral("a") << QStringLiteral("ab").repeated(100) << 100;
        QTest::newRow("no match") << QStringLiteral("z") << QStringLiteral("ab").repeated(100) << 0;
    }

    void readerSeesTheCollection()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, subject);
        QFETCH(int, matches);

        const CompileOutcome compiled = compilePattern(pattern, false, false);
        QVERIFY(compiled.program);
        MatchFeed feed;
        RunControl control;
        control.feed = &feed;
        Followed seen;
        // Begun here, so that the reader follows even a search that ends at once.
        std::thread reader([&, began = feed.begin()] { seen = follow(feed, began); });
        const MatchOutcome found = findMatches(*compiled.program, subject, true, true, &control);
        reader.join();

        QVERIFY(found.status.ok());
        QCOMPARE(found.matches->count(), matches);
        QVERIFY(seen.began && seen.closed && seen.complete);
        QCOMPARE(seen.read, static_cast<std::size_t>(matches));
        const int groups = found.matches->groupCount();
        std::vector<std::int32_t> expected;
        for (int i = 0; i < matches; ++i) {
            for (int g = 0; g <= groups; ++g) {
                expected.push_back(found.matches->start(i, g));
                expected.push_back(found.matches->end(i, g));
            }
        }
        QVERIFY(seen.offsets == expected);
    }

    // Matches dropped before the search ends (it failed, or was stopped) are let go of: the
    // reader ends without the rest, and what it read up to then is right.
    void failedSearchIsLetGo()
    {
        MatchFeed feed;
        Followed seen;
        std::thread reader([&, began = feed.begin()] { seen = follow(feed, began); });
        {
            MatchOffsets offsets(1);
            QVERIFY(feed.open(1));
            offsets.feedTo(&feed);
            for (int i = 0; i < 5000; ++i) {
                std::int32_t* at = offsets.append();
                at[0] = i;
                at[1] = i + 1;
                at[2] = i % 3 == 0 ? -1 : i;
                at[3] = i % 3 == 0 ? -1 : i + 1;
            }
            // Going out of scope without being closed, the offsets close the feed as failed.
        }
        reader.join();
        QVERIFY(seen.began && seen.closed);
        QVERIFY(!seen.complete);
        QVERIFY(seen.read <= 4096); // at most what was published: two whole pieces
        for (std::size_t i = 0; i < seen.read; ++i) {
            const auto n = static_cast<std::int32_t>(i);
            const std::int32_t want[] = {n, n + 1, n % 3 == 0 ? -1 : n, n % 3 == 0 ? -1 : n + 1};
            QVERIFY(std::equal(want, want + 4, seen.offsets.begin() + static_cast<std::ptrdiff_t>(4 * i)));
        }
    }

    // A reader that found nothing new while it spun goes to sleep, and each piece published
    // afterwards wakes it: it reads every piece while the feed is still open, not only at the
    // close.
    void sleepingReaderIsWokenByEachPiece()
    {
        constexpr std::size_t Pieces = 3;
        std::vector<std::int32_t> block(MatchFeed::BlockMatches * 2);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<std::int32_t>(i);
        MatchFeed feed;
        QVERIFY(feed.begin());
        QVERIFY(feed.open(0));
        feed.addBlock(block.data());
        std::atomic<std::size_t> readSoFar{0};
        Followed seen;
        std::thread reader([&] {
            for (;;) {
                const MatchFeed::Published published = feed.waitBeyond(seen.read);
                for (; seen.read < published.count; ++seen.read)
                    seen.offsets.insert(seen.offsets.end(), feed.offsetsOf(seen.read),
                                        feed.offsetsOf(seen.read) + 2);
                readSoFar = seen.read;
                if (published.closed) {
                    seen.complete = published.complete;
                    break;
                }
            }
            feed.end();
        });
        const auto readerReaches = [&](std::size_t count) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (readSoFar < count && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return readSoFar >= count;
        };
        bool reachedEach = true;
        for (std::size_t piece = 1; piece <= Pieces && reachedEach; ++piece) {
            // Long enough that the reader has given up spinning and sleeps.
            std::this_thread::sleep_for(MatchFeed::SpinFor * 4);
            feed.publish(piece * MatchFeed::Piece);
            reachedEach = readerReaches(piece * MatchFeed::Piece);
        }
        feed.close(Pieces * MatchFeed::Piece, true);
        reader.join();
        QVERIFY(reachedEach);
        QVERIFY(seen.complete);
        QCOMPARE(seen.read, Pieces * MatchFeed::Piece);
        QVERIFY(std::equal(seen.offsets.begin(), seen.offsets.end(), block.begin()));
    }

    // A feed takes one search, and a reader that comes after the close reads nothing; an
    // expression that does not compile never opens the feed, which its run then closes.
    void oneSearchAndLateReaders()
    {
        const CompileOutcome compiled = compilePattern(QStringLiteral("a"), false, false);
        MatchFeed feed;
        RunControl control;
        control.feed = &feed;
        const MatchOutcome first =
            findMatches(*compiled.program, QStringLiteral("aaa"), true, true, &control);
        QCOMPARE(first.matches->count(), 3);
        QVERIFY(!feed.open(0));
        QVERIFY(!feed.begin());

        MatchFeed unopened;
        Followed seen;
        std::thread reader([&] { seen = follow(unopened, unopened.begin()); });
        unopened.close(0, false);
        reader.join();
        QVERIFY(!seen.complete);
        QCOMPARE(seen.read, std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(MatchFeedTest)
#include "tst_match_feed.moc"

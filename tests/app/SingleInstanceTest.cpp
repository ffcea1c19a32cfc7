/*
 * Tests the channel that keeps one running instance per user: the first launch listens on a local
 * socket and is Primary, a later launch connects, hands over its LaunchRequest (a link or a
 * reopen) and is Secondary, and a launch that can neither listen nor hand over runs Alone and says
 * why through the context's report function. The InstanceChannel fixture gives each test a fresh
 * temporary folder and collects those report lines. Tests that need peer checks, deadlines or a
 * waiting limit build their own Context. Raw POSIX sockets stage the awkward cases: a stale socket
 * file, a listener with a full backlog and a listener that belongs to another user.
 */
#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/SocketPeer.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/LogLines.h"

namespace tidewell::app {
namespace {

// Socket paths are short (108 bytes), so these live in the system's
// temporary folder rather than under the build tree.
class InstanceChannel : public ::testing::Test {
 protected:
  // A temporary folder that could not be made would leave every socket path pointing nowhere, so
  // each test stops here first.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Every call in a test gives the same path, so all the SingleInstance objects in that test meet
  // on one socket.
  QString socketPath() const { return dir_.filePath("instance.socket"); }
  // This user's context, its report lines kept in reports_.
  SingleInstance::Context context() {
    // The report function captures this, so the context is only usable while the fixture lives;
    // each line is appended to reports_ in arrival order.
    SingleInstance::Context context;
    context.report = [this](const QString& line) { reports_ << line; };
    return context;
  }
  // Replaces the lookup that turns an accepted or connected socket descriptor into the peer's uid;
  // returning a different uid lets one account play another user.
  SingleInstance::Context withPeers(std::function<std::optional<uid_t>(qintptr)> peerUid) {
    SingleInstance::Context context = this->context();
    context.peerUid = std::move(peerUid);
    return context;
  }
  // Joined into one string so a failed assertion can print every report line.
  std::string reports() const { return reports_.join('\n').toStdString(); }

  // Created anew for each test and removed with its contents when the fixture ends, so no socket
  // or lock outlives a test.
  QTemporaryDir dir_;
  // Tests that loop over cases clear this between them, because the report count is asserted per
  // launch.
  QStringList reports_;
};

// Each later launch must come back Secondary, and its request must arrive as exactly one matching
// signal on the running instance: a link as linkReceived with its text, a bare reopen as
// reopenRequested.
TEST_F(InstanceChannel, ASecondLaunchHandsOverItsLinkOrAReopenAndLeaves) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  EXPECT_TRUE(running.isListening());
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  SingleInstance withLink(socketPath());
  EXPECT_EQ(withLink.start(LaunchRequest::openLink("tidewellmac://scan")), SingleInstance::Role::Secondary);
  // A Secondary only connects and speaks; it never takes over the socket.
  EXPECT_FALSE(withLink.isListening());
  // QSignalSpy::wait turns the event loop, and only then can the running instance accept the
  // connection and read the request.
  ASSERT_TRUE(links.wait(5000));
  EXPECT_EQ(links.takeFirst().at(0).toString(), QStringLiteral("tidewellmac://scan"));
  EXPECT_EQ(reopens.count(), 0);

  SingleInstance plain(socketPath());
  EXPECT_EQ(plain.start(LaunchRequest::reopen()), SingleInstance::Role::Secondary);
  ASSERT_TRUE(reopens.wait(5000));
  EXPECT_EQ(links.count(), 0);
}

TEST_F(InstanceChannel, ASocketLeftByACrashIsTakenOver) {
  // A bound socket whose owner is gone: the file stays, nobody accepts.
  const QByteArray path = socketPath().toLocal8Bit();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zero-filled, so copying the path without its terminator still leaves a
  // terminated string while the path is shorter than sun_path.
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  // The socket file is on disk with nothing listening behind it.
  ASSERT_TRUE(QFileInfo::exists(socketPath()));

  SingleInstance relaunched(socketPath());
  // Primary despite the existing file: a socket that refuses connections is treated as stale and
  // replaced, not as a running instance.
  EXPECT_EQ(relaunched.start(LaunchRequest::openLink("tidewellmac://scan")), SingleInstance::Role::Primary);
  EXPECT_TRUE(relaunched.isListening());

  // The takeover really listens: a later launch reaches it and is heard.
  QSignalSpy reopens(&relaunched, &SingleInstance::reopenRequested);
  SingleInstance later(socketPath());
  EXPECT_EQ(later.start(LaunchRequest::reopen()), SingleInstance::Role::Secondary);
  EXPECT_TRUE(reopens.wait(5000));
}

TEST_F(InstanceChannel, TheNextLaunchListensOnceTheRunningInstanceHasGone) {
  {
    // Leaving this block destroys first; the second launch can only become Primary if that
    // released the socket path.
    SingleInstance first(socketPath());
    ASSERT_EQ(first.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  }
  SingleInstance second(socketPath());
  EXPECT_EQ(second.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
}

TEST_F(InstanceChannel, JunkFromAClientIsIgnored) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);
  {
    QLocalSocket client;
    client.connectToServer(socketPath());
    ASSERT_TRUE(client.waitForConnected(2000));
    // One connection carries an unknown line, a link line with nothing after it and then a valid
    // link; the first two are skipped and only the valid link is delivered, once.
    client.write("hello\nlink \n" + LaunchRequest::openLink("tidewellmac://scan").encode());
    ASSERT_TRUE(client.waitForBytesWritten(2000));
  }
  ASSERT_TRUE(links.wait(5000));
  EXPECT_EQ(links.count(), 1);
  EXPECT_EQ(reopens.count(), 0);
}

TEST_F(InstanceChannel, AConnectionCarriesOneRequestAndIsThenClosed) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  struct Case {
    const char* name;
    QByteArray sent;  // all on one connection
    int reopens;
  };
  QByteArray reopenFlood;
  // 100,000 reopens and then a link, all on one connection: the instance acts on the first request
  // and closes, so the count is one reopen and no link.
  for (int i = 0; i < 100'000; ++i) reopenFlood += LaunchRequest::reopen().encode();
  QByteArray junkFlood;
  while (junkFlood.size() <= 64 * 1024) junkFlood += "hello\n";
  const Case cases[] = {
      // Each request would raise the window once more.
      {"many reopens", reopenFlood + LaunchRequest::openLink("tidewellmac://scan").encode(), 1},
      // Junk lines are skipped, but only within one line's worth.
      {"junk beyond a line's worth", junkFlood + LaunchRequest::reopen().encode(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so each count belongs to its own connection.
    reopens.clear();
    links.clear();
    QLocalSocket client;
    client.connectToServer(socketPath());
    ASSERT_TRUE(client.waitForConnected(2000));
    // Set up before writing, so a close that follows the write at once is still counted.
    QSignalSpy closed(&client, &QLocalSocket::disconnected);
    client.write(c.sent);
    // The running instance must close its side itself, after the one request or after giving up on
    // the junk.
    EXPECT_TRUE(closed.wait(5000));
    EXPECT_EQ(reopens.count(), c.reopens);
    EXPECT_EQ(links.count(), 0);
  }

  // The channel still takes the next launch's request, and nothing more
  // arrived from the closed connections meanwhile.
  reopens.clear();
  // links was not cleared, so a count of exactly one here also shows the closed connections
  // delivered nothing late.
  SingleInstance later(socketPath());
  EXPECT_EQ(later.start(LaunchRequest::openLink("tidewellmac://scan")), SingleInstance::Role::Secondary);
  ASSERT_TRUE(links.wait(5000));
  EXPECT_EQ(links.count(), 1);
  EXPECT_EQ(reopens.count(), 0);
}

TEST_F(InstanceChannel, AnOversizedMessageIsDroppedQuietlyAndTheChannelStaysOpen) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  // Captures log output; an empty take() means the oversized message produced no warning.
  tidewell::testing::LogLines warnings;
  QLocalSocket flood;
  flood.connectToServer(socketPath());
  ASSERT_TRUE(flood.waitForConnected(2000));
  QSignalSpy dropped(&flood, &QLocalSocket::disconnected);
  // 5 bytes of prefix and 204,800 bytes of 'a' with no end of line: one line longer than the
  // instance reads before dropping the connection.
  flood.write(QByteArray("link ") + QByteArray(200 * 1024, 'a'));
  ASSERT_TRUE(dropped.wait(5000));
  EXPECT_EQ(warnings.take(), std::vector<std::string>{});

  // The drop did not stop the listener: the next launch still hands over its reopen.
  SingleInstance later(socketPath());
  EXPECT_EQ(later.start(LaunchRequest::reopen()), SingleInstance::Role::Secondary);
  ASSERT_TRUE(reopens.wait(5000));
  EXPECT_EQ(links.count(), 0);
  EXPECT_EQ(warnings.take(), std::vector<std::string>{});
}

TEST_F(InstanceChannel, ALockThatIsNoSmallFileIsLeftAloneAndTheLaunchDecidesWithoutIt) {
  // The lock sits beside the socket, at the socket path plus ".lock".
  const std::string lock = (socketPath() + ".lock").toStdString();
  std::vector<std::pair<std::string, std::function<void()>>> kinds;
  // One case for each hostile entry the test kit knows, each built at the given path.
  for (const testing::HostileFile kind : testing::kHostileFiles)
    kinds.emplace_back(testing::nameOf(kind),
                       [kind, lock] { testing::placeHostileFile(lock, kind, "", 4097); });
  // 3 << 30 is 3,221,225,472 bytes, placed as a sparse file.
  kinds.emplace_back("a 3 GiB file", [lock] { testing::placeSparseFile(lock, size_t(3) << 30); });
  for (const auto& [what, place] : kinds) {
    SCOPED_TRACE(what);
    // remove_all also clears a folder or link left by the previous case.
    std::filesystem::remove_all(lock);
    place();
    // A snapshot of the entry, compared after the launch to show it was neither changed nor
    // replaced.
    const std::string before = testing::entryState(lock);

    // In a child with a deadline and a memory cap: a launch that waits on
    // the lock for good or takes it in whole fails instead of hanging.
    const testing::ContainedRun run = testing::runContained([this] {
      tidewell::testing::LogLines warnings("tidewell.app", QtWarningMsg);
      // Built inside the child, so the launch's waiting and memory use fall under the child's
      // deadline and cap.
      SingleInstance launch(InstanceFolder::Place{socketPath(), {}}, context());
      const bool primary = launch.start(LaunchRequest::reopen()) == SingleInstance::Role::Primary;
      std::string text = primary ? "primary\n" : "not primary\n";
      for (const std::string& line : warnings.take()) text += line + "\n";
      for (const QString& line : reports_) text += line.toStdString() + "\n";
      return text;
    });
    EXPECT_TRUE(run.ended) << "the launch blocked or ran out of memory";
    EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
    // The text must be the "primary" line plus exactly one report naming the lock, and nothing
    // else: two newlines in all rules out any logged warning or second report.
    EXPECT_TRUE(run.text.starts_with("primary\n" + ("single instance: " + lock)) &&
                std::count(run.text.begin(), run.text.end(), '\n') == 2)
        << run.text;
    EXPECT_EQ(testing::entryState(lock), before) << "left as it was";
  }
}

// A client of the channel that connects and then says what the test says,
// when it says it.
class SilentClient {
 public:
  // socket_ is declared before closed_, so the spy watches a live socket and has counted any close
  // before a test asks.
  explicit SilentClient(const QString& path) : closed_(&socket_, &QLocalSocket::disconnected) {
    socket_.connectToServer(path);
    // Blocks up to two seconds; the result is kept for the test to assert.
    connected_ = socket_.waitForConnected(2000);
  }
  bool connected() const { return connected_; }
  bool isOpen() const { return socket_.state() == QLocalSocket::ConnectedState; }
  // True once the running instance has closed the connection.
  bool waitUntilClosed() { return !closed_.isEmpty() || closed_.wait(5000); }
  // Waits until the bytes are handed to the socket; the result of that wait is not checked.
  void send(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.waitForBytesWritten(2000);
  }

 private:
  QLocalSocket socket_;
  QSignalSpy closed_;
  bool connected_ = false;
};

// Lets the event loop run for a while, so a running instance can take what
// is waiting for it.
void spin(int ms) {
  // A local loop, so the running instance can accept and read while the test holds its place.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST_F(InstanceChannel, AConnectionThatSendsNothingIsClosedAtItsDeadline) {
  SingleInstance::Context quick = context();
  // 50 ms so an idle connection is closed quickly.
  quick.requestDeadline = std::chrono::milliseconds(50);
  SingleInstance running(InstanceFolder::Place{socketPath(), {}}, quick);
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  struct Case {
    const char* name;
    QByteArray sent;  // before the deadline, with no end of line
  };
  const Case cases[] = {
      {"nothing at all", {}},
      {"half a request", "reop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SilentClient idle(socketPath());
    ASSERT_TRUE(idle.connected());
    // The "nothing at all" case sends no bytes; the other leaves a request with no end of line.
    if (!c.sent.isEmpty()) idle.send(c.sent);
    // Each client must be closed by the instance at the deadline; neither case ever completes a
    // request.
    EXPECT_TRUE(idle.waitUntilClosed());
  }
  EXPECT_EQ(reopens.count(), 0);
  EXPECT_EQ(links.count(), 0);
  // A connection closed at its deadline is not reported.
  EXPECT_EQ(reports_, QStringList{});

  // The channel still takes the next launch's request.
  SingleInstance later(socketPath());
  EXPECT_EQ(later.start(LaunchRequest::openLink("tidewellmac://scan")), SingleInstance::Role::Secondary);
  ASSERT_TRUE(links.wait(5000));
  EXPECT_EQ(reopens.count(), 0);
}

TEST_F(InstanceChannel, ARequestSentWithinTheDeadlineIsHeard) {
  // The deadline the application uses.
  SingleInstance running(InstanceFolder::Place{socketPath(), {}}, context());
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  // Taken by the running instance and left waiting before it speaks, in two
  // pieces with a wait between them.
  SilentClient slow(socketPath());
  ASSERT_TRUE(slow.connected());
  // 100 ms before the first piece and 100 ms after it, 200 ms in all, must stay within the
  // application's deadline.
  spin(100);
  slow.send("reop");
  spin(100);
  // "reop" without an end of line is no request yet, so nothing fires and the connection stays
  // open.
  EXPECT_TRUE(slow.isOpen());
  EXPECT_EQ(reopens.count(), 0);
  // The two pieces join into the single line "reopen", read as one reopen request.
  slow.send("en\n");
  ASSERT_TRUE(reopens.wait(5000));
  EXPECT_TRUE(slow.waitUntilClosed());
  EXPECT_EQ(reopens.count(), 1);
}

TEST_F(InstanceChannel, OnlyAFewConnectionsWaitForTheirRequestAtOnce) {
  SingleInstance::Context few = context();
  // Two may wait at once; the 30-second deadline keeps time from closing any of them during the
  // test.
  few.maxWaiting = 2;
  few.requestDeadline = std::chrono::seconds(30);
  SingleInstance running(InstanceFolder::Place{socketPath(), {}}, few);
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  SilentClient first(socketPath());
  SilentClient second(socketPath());
  SilentClient third(socketPath());
  ASSERT_TRUE(first.connected() && second.connected() && third.connected());
  // One more than may wait is closed at once; the others wait on.
  EXPECT_TRUE(third.waitUntilClosed());
  EXPECT_TRUE(first.isOpen());
  EXPECT_TRUE(second.isOpen());

  // A waiting connection is still heard, and its place is free again.
  first.send(LaunchRequest::reopen().encode());
  ASSERT_TRUE(reopens.wait(5000));
  EXPECT_TRUE(first.waitUntilClosed());
  SingleInstance later(socketPath());
  EXPECT_EQ(later.start(LaunchRequest::reopen()), SingleInstance::Role::Secondary);
  ASSERT_TRUE(reopens.wait(5000));
  EXPECT_TRUE(second.isOpen());
  // One reopen from first and one from the later launch.
  EXPECT_EQ(reopens.count(), 2);
}

// A listener that never accepts, its backlog full: an instance too busy to
// answer, still alive.
class StalledListener {
 public:
  explicit StalledListener(const QByteArray& path) {
    // Listens with a backlog of 0, so few connections can queue before the kernel refuses.
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = addressOf(path);
    bound_ = listener_ >= 0 &&
             ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(listener_, 0) == 0;
    // Queue connections until the kernel refuses another one.
    while (bound_ && queued_.size() < 64) {
      // Non-blocking, so a connect to a full backlog fails at once instead of waiting.
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Only EAGAIN counts as full; any other failure, or reaching 64 queued connections, leaves
        // full_ false and the test's assertion stops it.
        full_ = errno == EAGAIN;
        ::close(fd);
        break;
      }
      queued_.push_back(fd);
    }
  }
  // Closing does not unlink the socket file; the fixture's temporary folder takes it away.
  ~StalledListener() {
    for (const int fd : queued_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
  }
  // False unless the bind, the listen and the filling all worked.
  bool full() const { return bound_ && full_; }

  // The path is copied without a terminator; the zero-filled address supplies one while the path
  // is shorter than sun_path.
  static sockaddr_un addressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
  }

 private:
  int listener_ = -1;
  bool bound_ = false;
  bool full_ = false;
  std::vector<int> queued_;
};

TEST_F(InstanceChannel, ABusyInstanceKeepsItsSocketAndTheLaunchRunsOnItsOwn) {
  StalledListener stalled(socketPath().toLocal8Bit());
  ASSERT_TRUE(stalled.full());
  // The inode before and after the launch must match: the launch neither deleted nor recreated the
  // busy instance's socket.
  struct stat before {};
  ASSERT_EQ(::lstat(socketPath().toLocal8Bit().constData(), &before), 0);

  SingleInstance launch(InstanceFolder::Place{socketPath(), {}}, context());
  // Alone: the busy instance cannot be handed the request, and its socket may not be taken while
  // it is alive.
  EXPECT_EQ(launch.start(LaunchRequest::reopen()), SingleInstance::Role::Alone);
  EXPECT_FALSE(launch.isListening());
  ASSERT_EQ(reports_.size(), 1) << reports();
  EXPECT_TRUE(reports_.front().contains("does not answer")) << reports();
  struct stat after {};
  ASSERT_EQ(::lstat(socketPath().toLocal8Bit().constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(InstanceChannel, WithoutAPlaceForTheSocketTheLaunchRunsAloneAndSaysWhyOnce) {
  // A folder that other users can write to gives no place.
  const QString folder = dir_.filePath(QStringLiteral("tidewell-mac-%1").arg(::getuid()));
  // mkdir's mode is narrowed by the umask, so chmod is what makes the folder writable by everyone.
  ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
  // Given the temporary folder and this uid, locate arrives at the open folder made above.
  const InstanceFolder::Place open = InstanceFolder::locate({QString(), dir_.path(), ::getuid()});

  // The temporary folder's path plus 120 characters is longer than sun_path holds.
  const QString longPath = dir_.filePath(QString(120, u'x'));
  // A folder where the socket should be.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("a-folder"));
  struct Case {
    const char* name;
    InstanceFolder::Place place;
    QString named;  // what the line must name
  };
  const Case cases[] = {
      {"a folder open to others", open, folder},
      {"a socket path too long for a local socket", {longPath, {}}, longPath},
      {"a socket path that is a folder", {dir_.filePath("a-folder"), {}}, dir_.filePath("a-folder")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    SingleInstance launch(c.place, context());
    EXPECT_EQ(launch.start(LaunchRequest::reopen()), SingleInstance::Role::Alone);
    EXPECT_FALSE(launch.isListening());
    ASSERT_EQ(reports_.size(), 1) << reports();
    // Every reason begins with the same prefix and names the offending path.
    EXPECT_TRUE(reports_.front().startsWith("tidewell-mac: ")) << reports();
    EXPECT_TRUE(reports_.front().contains(c.named)) << reports();
  }
  // None of the launches left anything in the open folder or created the long path.
  EXPECT_TRUE(QDir(folder).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(longPath));
}

TEST_F(InstanceChannel, AListenerOfAnotherUserIsHandedNothingAndKeepsItsSocket) {
  QLocalServer foreign;
  ASSERT_TRUE(foreign.listen(socketPath()));

  SingleInstance launch(InstanceFolder::Place{socketPath(), {}},
                        withPeers([](qintptr) { return std::optional<uid_t>(::getuid() + 1); }));
  // Alone: it neither hands the link to a stranger nor takes over the stranger's socket.
  EXPECT_EQ(launch.start(LaunchRequest::openLink("tidewellmac://scan")), SingleInstance::Role::Alone);
  EXPECT_FALSE(launch.isListening());
  ASSERT_EQ(reports_.size(), 1) << reports();
  EXPECT_TRUE(reports_.front().contains(socketPath())) << reports();

  // The launch did connect, since the peer check needs a connection, but it must write nothing.
  ASSERT_TRUE(foreign.waitForNewConnection(2000));
  QLocalSocket* peer = foreign.nextPendingConnection();
  ASSERT_NE(peer, nullptr);
  // Waits for the launch to hang up before counting the bytes left for the listener.
  if (peer->state() == QLocalSocket::ConnectedState) peer->waitForDisconnected(2000);
  EXPECT_EQ(peer->bytesAvailable(), 0);
  EXPECT_TRUE(foreign.isListening());
  EXPECT_TRUE(QFileInfo::exists(socketPath()));
}

TEST_F(InstanceChannel, TheRunningInstanceTakesNothingFromAnotherUser) {
  int asked = 0;
  // The first launch to connect is another user's; later ones are this user's.
  SingleInstance running(InstanceFolder::Place{socketPath(), {}}, withPeers([&asked](qintptr descriptor) {
                           // The first connection is checked as another user; every later one gets
                           // the real peer lookup.
                           return ++asked == 1 ? std::optional<uid_t>(::getuid() + 1)
                                               : socketPeerUid(descriptor);
                         }));
  ASSERT_EQ(running.start(LaunchRequest::reopen()), SingleInstance::Role::Primary);
  QSignalSpy links(&running, &SingleInstance::linkReceived);
  QSignalSpy reopens(&running, &SingleInstance::reopenRequested);

  SingleInstance intruder(socketPath());
  // The intruder's role is not checked; what matters is that its link never arrives.
  intruder.start(LaunchRequest::openLink("tidewellmac://scan"));
  SingleInstance own(socketPath());
  EXPECT_EQ(own.start(LaunchRequest::reopen()), SingleInstance::Role::Secondary);
  ASSERT_TRUE(reopens.wait(5000));
  // One peer check per accepted connection: the intruder's and own's.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(links.count(), 0);
}

TEST(SocketPeer, TellsTheUserAtTheOtherEndOfALocalSocketOnly) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // Each end of a local socket pair reports this process's own uid.
  EXPECT_EQ(socketPeerUid(pair[0]), std::optional<uid_t>(::getuid()));
  ::close(pair[0]);
  ::close(pair[1]);

  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // A pipe is no socket, and -1 is no descriptor: both give no answer.
  EXPECT_EQ(socketPeerUid(pipe[0]), std::nullopt);
  ::close(pipe[0]);
  ::close(pipe[1]);
  EXPECT_EQ(socketPeerUid(-1), std::nullopt);
}

}  // namespace
}  // namespace tidewell::app

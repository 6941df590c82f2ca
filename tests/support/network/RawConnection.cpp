/*
 * Drives a QTcpSocket from a test's own thread by delivering Qt's events while it waits. Arriving
 * bytes gather in a string through the readyRead handler, so they show up only once events have
 * been processed. Connecting and sending both rest on WaitUntil.
 */
#include "support/network/RawConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <thread>

namespace Testing {

struct RawConnection::Socket {
  QTcpSocket Tcp;
  std::string Received;
};

RawConnection::RawConnection(int port) : _socket(std::make_unique<Socket>()) {
  _socket->Tcp.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  // The handler keeps a plain pointer to the heap-allocated Socket, which owns the emitting Tcp
  // and so outlives the connection.
  QObject::connect(&_socket->Tcp, &QTcpSocket::readyRead,
                   [socket = _socket.get()] { socket->Received += socket->Tcp.readAll().toStdString(); });
  WaitUntil([this] { return _socket->Tcp.state() == QAbstractSocket::ConnectedState; }, std::chrono::seconds(5));
}

RawConnection::~RawConnection() = default;

bool RawConnection::Send(const std::string& bytes) {
  _socket->Tcp.write(bytes.data(), static_cast<qint64>(bytes.size()));
  // A close ends the wait early, and the second check then turns it into false.
  return WaitUntil([this] { return _socket->Tcp.bytesToWrite() == 0 || IsClosed(); }, std::chrono::seconds(5)) &&
         !IsClosed();
}

const std::string& RawConnection::Received() {
  QCoreApplication::processEvents();
  return _socket->Received;
}

void RawConnection::StopReading() {
  // This drops the signal handlers, not the TCP connection, which stays open.
  _socket->Tcp.disconnect();
  // The system's buffer then fills, and the sender sees its writes stall.
  _socket->Tcp.setReadBufferSize(1);
}

bool RawConnection::IsClosed() { return _socket->Tcp.state() == QAbstractSocket::UnconnectedState; }

void RawConnection::Pump() { QCoreApplication::processEvents(); }

bool RawConnection::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a limit
  // of zero.
  while (!condition()) {
    if (clock.elapsed() > limit.count()) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Testing

// The connection's live figures: time online, byte totals, rates and their graph.
#include "vpn_core.h"

void VpnCore::onByteCountChanged(quint64 received, quint64 sent)
{
    if (connectionState != ConnectionState::Connected)
        return;
    qint64 elapsed = 0;
    if (rateClock.isValid())
        elapsed = rateClock.restart();
    else
        rateClock.start();
    const quint64 receivedPerSecond = SpeedInfo::ratePerSecond(counts.received, received, elapsed);
    const quint64 sentPerSecond = SpeedInfo::ratePerSecond(counts.sent, sent, elapsed);
    // The first report only sets the starting totals.
    if (elapsed > 0)
        rateHistory.add(receivedPerSecond, sentPerSecond);
    // The tunnel reports on a clock of its own: shown with the next tick of the time online.
    counts = TunnelCounts{received, sent, receivedPerSecond, sentPerSecond, true};
}

namespace {

// A figure that did not move is not told again: the page would lay out the same text.
bool show(SpeedInfo& figure, quint64 bytes)
{
    if (figure.byteCount() == bytes)
        return false;
    figure.setBytes(bytes);
    return true;
}

} // namespace

void VpnCore::publishFigures()
{
    rateHistory.publish();
    if (!counts.pending)
        return;
    counts.pending = false;
    show(downloadRate, counts.receivedPerSecond);
    show(uploadRate, counts.sentPerSecond);
    if (show(downloaded, counts.received))
        emit downloadedChanged(&downloaded);
    if (show(uploaded, counts.sent))
        emit uploadedChanged(&uploaded);
}

void VpnCore::updateOnlineTime()
{
    // Nothing shows the figures: the next showing catches up.
    if (!showingFigures)
        return;
    QString text = QStringLiteral("00:00:00");
    if (vpnConnected) {
        const QDateTime now = clock();
        text = onlineTimeText(connectedSince, now);
        const qint64 online = qMax<qint64>(0, connectedSince.msecsTo(now));
        onlineActivityTimer.start(int(1000 - online % 1000) + 1);
    }
    publishFigures();
    setOnlineTime(text);
}

void VpnCore::setOnlineTime(const QString& text)
{
    if (text == vpnOnlineTime)
        return;
    vpnOnlineTime = text;
    emit vpnOnlineTimeChanged(vpnOnlineTime);
}

void VpnCore::setFiguresShown(bool shown)
{
    if (shown == showingFigures)
        return;
    showingFigures = shown;
    if (shown)
        updateOnlineTime();
    else
        onlineActivityTimer.stop();
}

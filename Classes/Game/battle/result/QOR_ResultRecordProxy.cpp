#include "Game/battle/result/QOR_ResultRecordProxy.h"

void QOR_ResultRecordProxy::onWinRefresh(QOR_ResultLayerWin&) {}

void QOR_ResultRecordProxy::onLoseRefresh(QOR_ResultLayerLose&) {}

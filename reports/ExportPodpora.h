#pragma once

#include <QtGlobal>

// Which report definitions each export format can take: the report id, the definition's list
// type and sort flag, and the report view shown (0: asked without a view).
bool IsTextExportSestavy(quint16 kodLst, quint8 typLst, int viewId);
bool IsXmlExportSestavy(quint16 kodLst, quint8 typLst, int viewId);
bool IsXlsExportSestavy(quint16 kodLst, quint8 typLst, quint8 tridit, int viewId);

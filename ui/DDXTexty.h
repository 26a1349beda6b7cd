#pragma once

#include <QString>
#include <QtGlobal>

class CAoParamDDX;
class CDataExchange;
class COleCurrency;
class COleDateTime;

// Exchange of times, durations and coded texts with edit controls, on the contract of the
// number exchange: save reads the text (at most 31 characters, 51 for names) and stores the
// value, a refused text shows the kind's message and fails the exchange, leaving the variable
// as it was; load shows the value's text. The time routines take the exchange parameters
// (none: the defaults).

inline constexpr int kMsgCas = 6991;
inline constexpr int kMsgPenize = 6992;
inline constexpr int kMsgRokyObdobi = 6994;
inline constexpr int kMsgUcet = 6995;
inline constexpr int kMsgJmeno = 6997;
inline constexpr int kMsgDoklad = 6999;

void DDX_CasDne(CDataExchange* pDX, int nIDC, COleDateTime& cas, const CAoParamDDX* param);
// Minutes within a day (16-bit): 0 is the empty edit, or -1 for the None form.
void DDX_MinutyDen(CDataExchange* pDX, int nIDC, quint16& minuty, const CAoParamDDX* param);
void DDX_MinutyDenNone(CDataExchange* pDX, int nIDC, qint16& minuty, const CAoParamDDX* param);
// Minutes (32-bit): 0 is the empty edit; None: -1; Zero: -1 is the empty edit and 0 shows 0:00.
void DDX_Minuty(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param);
void DDX_MinutyNone(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param);
void DDX_MinutyZero(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param);
void DDX_RokyDny(CDataExchange* pDX, int nIDC, quint32& value);
void DDX_RokyMesice(CDataExchange* pDX, int nIDC, quint16& value);
void DDX_CisloDokladu(CDataExchange* pDX, int nIDC, quint32& code);
void DDX_UcetText(CDataExchange* pDX, int nIDC, QString& ucet);
void DDX_Jmeno(CDataExchange* pDX, int nIDC, QString& jmeno);
void DDX_Currency(CDataExchange* pDX, int nIDC, COleCurrency& currency);

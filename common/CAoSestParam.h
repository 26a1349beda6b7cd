#pragma once

#include "common/CAoExpInfo.h"
#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <map>

// The parameters of one report for one user, as the report list (saved query VYBERSESTAVY)
// gives them: the definition, the user's settings and the state of the report's data.
class CAoSestParam
{
public:
    CAoSestParam() = default;
    // The values in the order of the report list's row; the month keys become periods.
    CAoSestParam(quint8 druh, quint16 kod_data, const QString& trideni, quint8 typ_lst,
                 quint8 tridit, qint32 tisknout, qint32 pg_margins, quint8 filtr_zobr,
                 quint8 skupina, const QString& popis, qint32 subjekt_id, quint16 mesic_od,
                 quint16 mesic_do, const QString& lst_param, const QString& txt_param,
                 quint16 informace, const COleDateTime& vytvor_dat, const COleDateTime& vyuct_dat,
                 const QString& vytvor_txt);

    quint8 druh = 0;
    quint16 kod_data = 0;
    QString trideni;
    quint8 typ_lst = 0;
    quint8 tridit = 0;
    qint32 tisknout = 0;
    qint32 pg_margins = 0;
    quint8 filtr_zobr = 0;
    quint8 skupina = 0;
    // Four lines, each ended by a line break: name, creation date, period, pay-out date.
    QString popis;
    qint32 subjekt_id = 0;
    CAoObdobi obdobiOd; // the empty period for month key 0
    CAoObdobi obdobiDo;
    QString lst_param;
    QString txt_param; // txt_param and msg_param joined
    quint16 informace = 0;
    COleDateTime vytvor_dat = InitDatumNull();
    COleDateTime vyuct_dat = InitDatumNull();
    QString vytvor_txt;
    CAoExpInfo expInfo;

    // Print option bits of the low word of `tisknout` that the report framework reads.
    static constexpr quint16 kTiskAutoMesicni = 0x0002;
    static constexpr quint16 kTiskAutoDan = 0x0004;
    static constexpr quint16 kTiskAutoRocni = 0x0008;
    static constexpr quint16 kTiskNaSirku = 0x0080;
    static constexpr quint16 kTiskBezLoga = 0x0400;
    static constexpr quint16 kTiskBezHlavicky = 0x4000;
    // The data code of reports that have no data of their own.
    static constexpr quint16 kBezDat = 25000;

    quint16 GetTisknout() const { return static_cast<quint16>(tisknout & 0xFFFF); }
    quint16 GetTisknoutHorni() const { return static_cast<quint16>((tisknout >> 16) & 0xFFFF); }

    // The print shift of the page in 0.1 mm: x to the right, y upwards; landscape pages take
    // GetPosunY across and GetPosunYNaSirku upwards, so that the shift turns with the paper.
    int GetPosunX() const;
    int GetPosunY() const;
    int GetPosunYNaSirku() const;

    // Stores the sort flag, the print word and the print shift; the list and text parameters
    // too unless `ponechatTexty` is set.
    void SetTisk(int ignorovano, quint8 tridit, qint32 tisknout, qint32 pg_margins,
                 int ponechatTexty, const QString& lst_param, const QString& txt_param);
    void SetTrideni(const QString& text) { trideni = text; }
    // Replaces the bits 0xE0 (where the personal-data notice is printed), keeps the others.
    void SetInformace(quint16 hodnota);
    // Token 4 / 5 of the list parameters as a number, 0 when missing or empty.
    int GetLstParam4() const;
    int GetLstParam5() const;
    bool HasKodData() const { return kod_data != kBezDat; }
    // Whether the exported pages of a report of this kind are portrait.
    bool IsNaVysku(quint16 druhSestavy) const;
    // Whether a report of this kind leaves out its logo bitmaps.
    bool IsBezLoga(quint16 druhSestavy) const;
    // Whether the report run can create the data of the definition with this code.
    bool CanCreate(quint16 kodDefinice) const;
    bool GetFiltrZobr() const { return filtr_zobr != 0; }
    void SetFiltrZobr(bool zobrazit) { filtr_zobr = zobrazit ? 1 : 0; }

private:
    QString lstParamToken(int index) const;
};

// Packs a print shift: the low half holds x, the high half y, each as the magnitude in its
// low byte (whole millimetres) and the direction flag in its high byte.
quint32 PackPosunOkraju(int smerX, int smerY, int velikostX, int velikostY);

// Report parameters by report code (kod_lst).
using CAoSestParamMap = std::map<quint16, CAoSestParam>;

#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The cached information about one organisational element of a firm: a unit (UTVAR), a
// division (DIVIZE), or a centre, source, activity or order (STRCINZAK).
class CAoUtvaryInfo
{
public:
    CAoUtvaryInfo(qint16 zeme_cislo, quint8 vyuctgr, qint32 vlastnik_id, qint16 druh_zar,
                  qint32 zdroj_id, qint32 stred_id, qint32 cinn_id, qint32 zakaz_id,
                  const COleDateTime& platnost_od, const COleDateTime& platnost_do, qint32 bezny_md,
                  qint32 bezny_dal, const QString& nazev_kod, const QString& stat_nuts,
                  const QString& poznamka_nm, const QString& poznamka_no, quint8 pristupny,
                  quint8 priznak);
    CAoUtvaryInfo(const CAoUtvaryInfo&) = default;
    CAoUtvaryInfo& operator=(const CAoUtvaryInfo&) = default;
    virtual ~CAoUtvaryInfo() = default;

    void Set(qint16 zeme_cislo, quint8 vyuctgr, qint32 vlastnik_id, qint16 druh_zar,
             qint32 zdroj_id, qint32 stred_id, qint32 cinn_id, qint32 zakaz_id,
             const COleDateTime& platnost_od, const COleDateTime& platnost_do, qint32 bezny_md,
             qint32 bezny_dal, const QString& nazev_kod, const QString& stat_nuts,
             const QString& poznamka_nm, const QString& poznamka_no, quint8 pristupny,
             quint8 priznak);

    // The name and the accounting code: the first and the second line of `nazev_kod`; empty
    // when that line is missing.
    QString GetNazev() const;
    QString GetKod() const;

    // Whether the unit belongs to the settlement group that the flag chooses.
    bool IsVyuctgr(bool vyuctovaciSkupina) const;

    // The values of the note's lines "FU5459:NM:" and "FU5459:NO:".
    static QString ParsePoznamkaNM(const QString& poznamka);
    static QString ParsePoznamkaNO(const QString& poznamka);

    qint16 zeme_cislo = 0;
    qint16 druh_zar = 0;
    quint8 vyuctgr = 0;
    qint32 vlastnik_id = 0;
    qint32 zdroj_id = 0;
    qint32 stred_id = 0;
    qint32 cinn_id = 0;
    qint32 zakaz_id = 0;
    COleDateTime platnost_od;
    COleDateTime platnost_do;
    qint32 bezny_md = 0;
    qint32 bezny_dal = 0;
    QString nazev_kod; // the name, a line feed, the accounting code
    QString stat_nuts;
    quint8 pristupny = 0;
    quint8 priznak = 0;
    QString poznamka_nm;
    QString poznamka_no;
};

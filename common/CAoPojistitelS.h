#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoDataCache;
class CAoUlozisteZaznamu;

// One insurer registration of an employee (table POJISTITEL).
class CAoPojistitelS
{
public:
    CAoPojistitelS();
    CAoPojistitelS(quint16 cislo, quint16 stat_kod, qint32 adresa_id, qint32 org_id,
                   const QString& cislo_poj, qint16 druh_cssz, qint16 info_cssz, qint16 nepritkod,
                   qint32 pocjed, qint32 sazba, qint32 hodnota, qint16 zdrav_kod, qint16 zpsst_kod,
                   const COleDateTime& plati_od, const COleDateTime& plati_do);
    CAoPojistitelS(const CAoPojistitelS&) = default;
    CAoPojistitelS& operator=(const CAoPojistitelS&) = default;
    virtual ~CAoPojistitelS() = default;

    // Sets everything but the sequence number.
    void Set(quint16 stat_kod, qint32 adresa_id, qint32 org_id, const QString& cislo_poj,
             qint16 druh_cssz, qint16 info_cssz, qint16 nepritkod, qint32 pocjed, qint32 sazba,
             qint32 hodnota, qint16 zdrav_kod, qint16 zpsst_kod, const COleDateTime& plati_od,
             const COleDateTime& plati_do);

    // Change detection of the saved lists; the dates compare as program dates.
    bool IsEqual(const CAoPojistitelS& other) const;
    void AssignCislo(const CAoPojistitelS* predchozi);

    // The registration's country: of the insurer's address, else of the insurer, else its own.
    QString FormatStat(const CAoDataCache& cache) const;
    // The country's short name; empty when no country is entered anywhere.
    QString FormatStatZkratka(const CAoDataCache& cache) const;

    quint16 cislo = 0;
    QString cislo_poj;
    quint16 stat_kod = 0;
    qint32 adresa_id = 0;
    qint32 org_id = 0;
    qint16 druh_cssz = 0;
    qint16 info_cssz = 0;
    qint16 nepritkod = 0;
    qint32 pocjed = 0;
    qint32 sazba = 0;
    qint32 hodnota = 0;
    qint16 zdrav_kod = 0;
    qint16 zpsst_kod = 0;
    COleDateTime plati_od;
    COleDateTime plati_do;

private:
    // The first country code other than "not entered", or "not entered".
    quint16 GetKodStatu(const CAoDataCache& cache) const;

public:
    // ---- insurance and the tax pass ----
    // The registration's row of the employee `pracovnik` in the current firm, through the store
    // of the open employee's records (which joins the caller's transaction scope).
    void DbInsert(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const;
    void DbSave(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const;
    void DbDelete(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const;
};

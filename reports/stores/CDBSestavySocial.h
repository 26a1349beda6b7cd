#pragma once

// The store of the social-insurance overview of the months up to 2008 (ZSEST_SOCIAL), per
// firm, report user and data code, and its readers: the rows of the last run, read by the
// printed overviews (of 2008 through the view VSEST_SOCIAL, each relation row beside its
// employee row).

#include "db/recordsets/ZsestSocial.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <vector>

class CDBSestavySocial
{
public:
    explicit CDBSestavySocial(CDBSestavy& rozsah);
    ~CDBSestavySocial();

    // Replaces the rows of the firm, user and data code by these, in one transaction: a row
    // that cannot be written fails the whole write (CDaoException) and the previous rows stay.
    // Birth numbers are kept whole.
    void WriteSocial(quint16 kodData, const std::vector<CAoSocialRadek>& radky);
    // The open of a run's table: the firm's and user's rows of the data code of an earlier run
    // deleted, so that a run that ends without its write (cancelled in its walk) leaves none for
    // the print and the exports; a failed delete is shown and the run goes on.
    void OpenSocial(quint16 kodData);
    // The rows of the firm, user and data code by employee and relation.
    void ReadSocialVse(quint16 kodData, std::vector<CAoSocialRadek>& radky) const;
    // The sums of the office's rows that take part or carry a premium (of one employee when
    // `pracovnik` is not 0; relation rows with `pomery`, else the 2008 employee rows); the
    // benefit codes give their largest value. Zeros for an office without rows.
    bool SumSocialSprava(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                         CAoSocialSoucty& soucty) const;
    bool SumSocialSpravaZaklad(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                               qint32& prijem, qint32& pojistneZam, qint32& pojistOrg) const;
    // The list readers of the office's rows, by name (Czech order) and relation: the rows that
    // take part or carry a premium, or those that do not take part; only rows inside their
    // insurance or with an amount. The rows are read at once; Next gives one after another
    // (each record emptied first) and false after the last; the position moves the reader.
    void OpenSocialSeznam(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery);
    void OpenSocialSeznamNeucast(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery);
    bool NextSocialRadek(quint16 kodData, CAoSocialRadek& radek);
    // The office's relation rows inside their insurance or with an amount that take part (or,
    // without `ucast`, do not).
    qint32 CountSocial(quint16 kodData, qint32 sprava, qint32 pracovnik, bool ucast) const;
    bool SetSocialPozice(quint16 kodData, qint32 pozice);
    void CloseSocialSeznam(quint16 kodData);
    // The same over the 2008 relation rows, each with its employee row's maximum flag, base and
    // premiums.
    void OpenSocial08Seznam(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery);
    bool NextSocial08Radek(quint16 kodData, CAoSocialRadek& radek);
    void CloseSocial08Seznam(quint16 kodData);
    // The income of the relation rows that do not take part, over every office; 0 without
    // `pomery`.
    qint32 SumSocialNeucast(quint16 kodData, qint32 pracovnik, bool pomery) const;
    // The offices of the report: every social security office of the firm with `vsechny` (of
    // one linked organisation when `organizace` is not negative), else the offices of the
    // relation rows (with `ucast` only those that take part or carry a premium), by office id.
    void GetSocialSpravy08(quint16 kodData, qint32 organizace, std::vector<qint32>& spravy,
                           qint32 pracovnik, bool vsechny, bool ucast) const;
    void GetSocialSpravy(quint16 kodData, qint32 organizace, std::vector<qint32>& spravy,
                         qint32 pracovnik, bool vsechny, bool ucast) const;

private:
    // The two list readers: their rows and the next one.
    struct Seznam
    {
        std::vector<CAoSocialRadek> radky;
        std::size_t pozice = 0;
        bool otevren = false;
    };
    CDaoSqlText filtr(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery) const;
    void otevrit(bool sumy, const CDaoSqlText& filtr, Seznam& seznam) const;
    void spravy(bool sumy, const QString& ucast, quint16 kodData, qint32 organizace,
                std::vector<qint32>& spravy, qint32 pracovnik, bool vsechny) const;

    SestavyUloziste<VazbaSocial> m_uloziste;
    Seznam m_social;
    Seznam m_social08;
};

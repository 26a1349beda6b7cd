#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The record by which an account's extra text is chosen in mode 3: its kind (0 to 6), its
// identifier (an organisation for kinds 4 and 5, a bank connection for kind 3) and its text.
struct CAoUcetniZaznam
{
    quint8 druh = 0;
    qint32 id = 0;
    QString text;
};

// What an account's mask and extension text are expanded with for one posting.
struct CAoUcetMaska
{
    const QStringList* pracovnik = nullptr; // [0] personal number
    const QStringList* pomer = nullptr;     // [0] relation-kind text
    QString utvar;
    QString zdroj;
    QString stred;
    QString cinnost;
    QString zakazka;
    QString funkce;
    CAoObdobi obdobi; // the period in use
    qint32 socSprava = 0;
    qint32 zdrPojistovna = 0;
    const CAoUcetniZaznam* prijemce = nullptr; // the payee: way, partner, note
    // The texts of kinds 3 (accounting code), 4 to 6 (variable, constant, specific symbol) of
    // an organisation or, when not 0, of a bank connection; null gives none.
    std::function<QString(int druh, qint32 organizace, qint32 spojeni)> udajOrganizace;
};

// One row of the firm's chart of accounts (table UCETNI_OSNOVA).
// `ucet_text` holds six line-separated parts: the name, four further texts and a number.
class CAoUcet
{
public:
    CAoUcet() = default;
    CAoUcet(qint32 cislo, quint16 ucet_infow, const QString& ucet_skup, const QString& ucet_synt,
            const QString& ucet_anal, const QString& text1, const QString& text2,
            const QString& text3, const QString& text4, const QString& text0, quint16 ucet_infor,
            quint8 ucet_inf1, quint8 ucet_inf2, quint8 ucet_inf3, const QString& ucet_syn1,
            const QString& ucet_syn2, const QString& ucet_syn3, const QString& ucet_ana1,
            const QString& ucet_ana2, const QString& ucet_ana3);
    CAoUcet(const CAoUcet&) = default;
    CAoUcet& operator=(const CAoUcet&) = default;
    virtual ~CAoUcet() = default;

    // A record from the row's columns, `ucet_text` split into its parts.
    static CAoUcet FromRadek(const QString& ucet_skup, const QString& ucet_synt,
                             const QString& ucet_anal, const QString& ucet_text, quint16 ucet_infow,
                             quint16 ucet_infor, quint8 ucet_inf1, quint8 ucet_inf2,
                             quint8 ucet_inf3, const QString& ucet_syn1, const QString& ucet_syn2,
                             const QString& ucet_syn3, const QString& ucet_ana1,
                             const QString& ucet_ana2, const QString& ucet_ana3);

    void Set(qint32 cislo, quint16 ucet_infow, const QString& ucet_skup, const QString& ucet_synt,
             const QString& ucet_anal, const QString& text1, const QString& text2,
             const QString& text3, const QString& text4, const QString& text0, quint16 ucet_infor,
             quint8 ucet_inf1, quint8 ucet_inf2, quint8 ucet_inf3, const QString& ucet_syn1,
             const QString& ucet_syn2, const QString& ucet_syn3, const QString& ucet_ana1,
             const QString& ucet_ana2, const QString& ucet_ana3);

    // "group-synthetic / analytic", each part only when present.
    QString FormatUcet() const;
    // The account, then "   [ name ] " when it has a name.
    QString FormatUcetNazev() const;
    // " [ name ]   " when it has a name, then the account.
    QString FormatNazevUcet() const;
    // The extra-text mode: the low two bits of `ucet_infor` (0 none).
    int GetRezimTextu() const { return ucet_infor & 0x03; }
    // The info byte that selects the extra text for a mode-3 record of the kind; none for a kind
    // above 6.
    const quint8* GetInfoProDruh(quint8 druh) const;
    // The synthetic and analytic parts' expansions: the mask from the first "+" with its tokens
    // replaced, then the extension text that the extension mode chooses.
    QString FormatSyntetika(const CAoUcetMaska& vstup) const;
    QString FormatAnalytika(const CAoUcetMaska& vstup) const;
    // The flag bit 0x80 of the info byte that the records choose; false unless mode 3.
    bool IsInfPriznak(const CAoUcetniZaznam* prvni, const CAoUcetniZaznam* druhy) const;

    QString ucet_skup; // group
    QString ucet_synt; // synthetic account
    QString ucet_anal; // analytic account
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    quint16 ucet_infow = 0;
    quint16 ucet_infor = 0;
    QString text0; // the account's name
    quint8 ucet_inf1 = 0;
    quint8 ucet_inf2 = 0;
    quint8 ucet_inf3 = 0;
    QString ucet_syn1;
    QString ucet_syn2;
    QString ucet_syn3;
    QString ucet_ana1;
    QString ucet_ana2;
    QString ucet_ana3;
    qint32 cislo = 0;

private:
    QString formatRozsireni(const CAoUcetMaska& vstup, bool synteticky) const;
};

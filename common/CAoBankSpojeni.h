#pragma once

#include <QString>
#include <QtGlobal>

// A bank connection (table BANK_SPOJ): a domestic account with its bank code and payment
// symbols, the bank as an organisation record and the bank's display texts.
class CAoBankSpojeni
{
public:
    CAoBankSpojeni() = default;
    // Loaded values; the account texts are cut to the widths of their columns.
    CAoBankSpojeni(qint32 bspoj_id, const QString& ucet, const QString& ustav,
                   const QString& varsymb, const QString& konsymb, const QString& specsymb,
                   qint32 banka_id, const QString& zkratka_banky, const QString& nazev_banky,
                   const QString& misto_banky, quint16 poradi, qint32 org_id);
    CAoBankSpojeni(const CAoBankSpojeni&) = default;
    CAoBankSpojeni& operator=(const CAoBankSpojeni&) = default;
    virtual ~CAoBankSpojeni() = default;

    // Sets the five account texts as given.
    void SetUcet(const QString& ucet, const QString& ustav, const QString& varsymb,
                 const QString& konsymb, const QString& specsymb);
    void SetDoplnky(qint32 banka_id, const QString& zkratka_banky, const QString& nazev_banky,
                    const QString& misto_banky);

    // Change detection of the saved lists; the owning organisation is not compared.
    bool IsEqual(const CAoBankSpojeni& other) const;
    // List order by sequence number, unnumbered connections last.
    bool IsAfter(const CAoBankSpojeni& other) const;
    void AssignPoradi(const CAoBankSpojeni* predchozi);

    QString FormatCisloUctu() const;
    QString FormatUcet() const { return FormatUcet(konsymb); }
    QString FormatUcet(const QString& symbol) const;

    // Account prefixes of the tax office's accounts for advance and withholding tax.
    static QString GetPredcisliDanZal() { return QStringLiteral("713"); }
    static QString GetPredcisliDanSraz() { return QStringLiteral("7720"); }
    QString FormatUcetDanZal() const;
    QString FormatUcetDanSraz() const;

    quint16 poradi = 0;
    qint32 bspoj_id = 0;
    QString ucet;
    QString ustav;
    QString varsymb;
    QString konsymb;
    QString specsymb;
    qint32 banka_id = 0;
    QString zkratka_banky;
    QString nazev_banky;
    QString misto_banky;
    qint32 org_id = 0;
    // Two advice lines that go with a payment from this connection.
    QString avizo1;
    QString avizo2;
};

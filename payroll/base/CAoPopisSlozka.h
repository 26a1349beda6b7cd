#pragma once

#include <QString>
#include <QtGlobal>

// The definition of one wage component of the firm (a row of POPIS_SLOZKA_H without its key):
// how its items are computed, taxed, insured, summed, posted and classified, with the defaults
// of new items. A plain value, copied whole.
class CAoPopisSlozka
{
public:
    // The look-up record that a fetch fills: no method, only "Příjem pro dávky SSP" set.
    CAoPopisSlozka() = default;
    CAoPopisSlozka(quint8 vypocet, quint8 danzapocet, qint16 sazbaproc, quint16 informace,
                   quint32 infsumace, quint32 infkategor, quint32 infstatist, quint32 infstat104,
                   qint32 dat_ucet_kod, qint32 dal_ucet_kod, qint32 default_info,
                   qint32 default_sazba, qint32 default_pocjed, qint32 default_str,
                   qint32 default_cin, qint32 default_zak, qint32 default_org,
                   const QString& rozp_kapitola, const QString& rozp_kompetent,
                   const QString& rozp_paragraf, const QString& rozp_podpoloz,
                   const QString& rozp_polozka, const QString& rozp_ucelzdroj,
                   const QString& rozp_zazpoloz, const QString& rozp_akce);

    // Replaces every field; the values in the constructor's order.
    void SetAll(quint8 vypocet, quint8 danzapocet, qint16 sazbaproc, quint16 informace,
                quint32 infsumace, quint32 infkategor, quint32 infstatist, quint32 infstat104,
                qint32 dat_ucet_kod, qint32 dal_ucet_kod, qint32 default_info, qint32 default_sazba,
                qint32 default_pocjed, qint32 default_str, qint32 default_cin, qint32 default_zak,
                qint32 default_org, const QString& rozp_kapitola, const QString& rozp_kompetent,
                const QString& rozp_paragraf, const QString& rozp_podpoloz,
                const QString& rozp_polozka, const QString& rozp_ucelzdroj,
                const QString& rozp_zazpoloz, const QString& rozp_akce);

    // Set, clear or invert bits of the statistics masks; each returns the new mask.
    quint32 SetInfStatist(quint32 bits);
    quint32 ClearInfStatist(quint32 bits);
    quint32 ToggleInfStatist(quint32 bits);
    quint32 SetInfStat104(quint32 bits);
    quint32 ClearInfStat104(quint32 bits);
    quint32 ToggleInfStat104(quint32 bits);

    // "Nabízet v menu" and "Účtovat s obráceným znaménkem" on or off.
    void SetInformace01(bool on);
    void SetInformace20(bool on);
    // Clears the low four information bits, then ORs the whole value in (higher bits included).
    void SetInformaceLow(quint16 value);

    bool operator==(const CAoPopisSlozka&) const = default;

    // danzapocet: 0x07 tax class (0, 1, 2, 4, 6), 0x08 social insurance, 0x10 health insurance,
    // 0x20 average earnings, 0x40 income for sickness benefits.
    // informace: 0x01 offered in menus, 0x02 separator line before it, 0x04 offered always and
    // fixed, 0x08 shown in the definition lists, 0x10 cost distribution, 0x20 reversed posting,
    // 0x80 permanent.
    quint8 vypocet = 0;
    quint8 danzapocet = 0x40;
    qint16 sazbaproc = 0; // hundredths of a per cent
    quint16 informace = 0;
    quint32 infsumace = 0;
    quint32 infkategor = 0; // 0x01 not in the gross wage, 0x02 not on the service record
    quint32 infstatist = 0;
    quint32 infstat104 = 0;
    qint32 dat_ucet_kod = 0; // debit account, 0 none
    qint32 dal_ucet_kod = 0; // credit account, 0 none
    qint32 default_info = 0;
    qint32 default_sazba = 0;
    qint32 default_pocjed = 0;
    qint32 default_str = 0;
    qint32 default_cin = 0;
    qint32 default_zak = 0;
    qint32 default_org = 0; // the payee of a deduction
    QString rozp_kapitola;
    QString rozp_kompetent;
    QString rozp_paragraf;
    QString rozp_podpoloz;
    QString rozp_polozka;
    QString rozp_ucelzdroj;
    QString rozp_zazpoloz;
    QString rozp_akce;
};

#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The columns of the statistics, by letter 'A' to 'R': the string id of the title (0 for
// another letter), the letter of a title id (0 for another id), the text of the unit and the
// text of a value (head counts in hundredths, times in minutes shown as decimal hours).
int GetOzpSloupecId(char pismeno);
char GetOzpSloupec(int idTextu);
QString GetOzpJednotka(char pismeno);
QString FormatOzpHodnota(char pismeno, qint32 hodnota);

// One month of the disabled-employees statistics of an employment relation (table
// PPOMER_OZP): the set working time, the month's fund and the hours worked and not worked,
// each in minutes in total, for persons with disability and with severe disability.
class CAoPomerOzpS
{
public:
    CAoPomerOzpS() = default;
    explicit CAoPomerOzpS(quint16 mesic) : mesic(mesic) {}
    virtual ~CAoPomerOzpS() = default;
    CAoPomerOzpS(const CAoPomerOzpS&) = default;
    CAoPomerOzpS& operator=(const CAoPomerOzpS&) = default;

    // The sixteen fields in the order of the table.
    CAoPomerOzpS(quint16 mesic, quint16 stan_pdoba, qint32 fpracdhod_fpd, qint32 pocetprac_fpd,
                 qint32 odprachod_ph, qint32 odpraczps_ph, qint32 odpracztp_ph, qint32 neodovhod_ph,
                 qint32 neodovzps_ph, qint32 neodovztp_ph, qint32 neoprehod_ph, qint32 neoprezps_ph,
                 qint32 neopreztp_ph, qint32 neonemhod_ph, qint32 neonemzps_ph,
                 qint32 neonemztp_ph);

    bool IsEqual(const CAoPomerOzpS& other) const { return *this == other; }
    bool operator==(const CAoPomerOzpS&) const = default;
    // Month order, an unnumbered record (month 0) last.
    bool IsAfter(const CAoPomerOzpS& other) const;
    // Numbers an unnumbered record as the month after the one before its insertion point.
    void SetNovyMesic(const CAoPomerOzpS* predchozi);
    bool IsInRange(quint16 prvni, quint16 posledni) const
    {
        return prvni <= mesic && mesic <= posledni;
    }
    bool IsInRangeObdobi(const CAoObdobi& prvni, const CAoObdobi& posledni) const;

    // The month's figures; the fund is computed from the set working time and the month's
    // working days (Monday to Friday without public holidays), which the caller counts from
    // the firm's calendar. Returns 0.
    int SetHodnoty(quint16 stan_pdoba, qint32 pocet, qint32 odprachod_ph, qint32 odpraczps_ph,
                   qint32 odpracztp_ph, qint32 neodovhod_ph, qint32 neodovzps_ph,
                   qint32 neodovztp_ph, qint32 neoprehod_ph, qint32 neoprezps_ph,
                   qint32 neopreztp_ph, qint32 neonemhod_ph, qint32 neonemzps_ph,
                   qint32 neonemztp_ph, int pracovniDny);
    // Minutes of the month's working days.
    qint32 ComputeFond(int pracovniDny) const;
    qint32 GetFyzPocet() const { return pocetprac_fpd > 0 ? 100 : 0; }
    // Full-time persons the hours make, in hundredths; 0 without a fund.
    qint32 GetPrepPocet(int pracovniDny) const;
    qint32 GetPrepPocetZps(int pracovniDny) const;
    qint32 GetPrepPocetZtp(int pracovniDny) const;
    // The value of a column 'A' to 'R', 0 for another letter.
    qint32 GetHodnota(char pismeno, int pracovniDny) const;
    QString FormatHodnota(char pismeno, int pracovniDny) const;

    quint16 mesic = 0; // period key
    quint16 stan_pdoba = 0;
    qint32 fpracdhod_fpd = 0;
    qint32 pocetprac_fpd = 0;
    qint32 odprachod_ph = 0;
    qint32 odpraczps_ph = 0;
    qint32 odpracztp_ph = 0;
    qint32 neodovhod_ph = 0;
    qint32 neodovzps_ph = 0;
    qint32 neodovztp_ph = 0;
    qint32 neoprehod_ph = 0;
    qint32 neoprezps_ph = 0;
    qint32 neopreztp_ph = 0;
    qint32 neonemhod_ph = 0;
    qint32 neonemzps_ph = 0;
    qint32 neonemztp_ph = 0;
};

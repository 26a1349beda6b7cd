#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoPracPomerS;
class CBoMzdyStroj;

// The pay and job data of one employment relation of the open employee: the salary tariff
// (table, class, increase, grade, law) with the entered and the computed practice that can
// decide the grade, the public-holiday compensation settings, the contributions left out and the
// job data of the statistics. It loads them from the relation that the payroll engine holds and
// writes them back into it; the engine stores them with the employee.
class CBoKXPPlatWiz : public CAoKontrolaData
{
public:
    // The controls whose lists the controller fills.
    static constexpr int kIdTabulka = 5332;
    static constexpr int kIdTrida = 5354;
    static constexpr int kIdZvyseni = 5334;
    static constexpr int kIdStupen = 5353;
    static constexpr int kIdZakon = 5333;
    static constexpr int kIdKvalifikace = 5310;
    static constexpr int kIdCinnost = 5340;
    static constexpr int kIdDoba = 5355;
    static constexpr int kIdCiziPojistitel = 5241;

    // Defaults of a relation without pay data: no salary table, item 0 of the law (kind 11),
    // increase (12), qualification (8), activity (17) and duration (5) code lists.
    static constexpr quint8 kTabulkaNezadana = 7;
    static constexpr quint16 kZakonNezadan = 11 * 256;
    static constexpr quint16 kZvyseniNezadano = 12 * 256;
    static constexpr quint16 kKvalifikaceNezadana = 8 * 256;
    static constexpr quint16 kCinnostNezadana = 17 * 256;
    static constexpr quint16 kDobaNezadana = 5 * 256;

    // Result when the relation is not held by the open employee any more.
    static constexpr int kChybaPomer = 15490;

    CBoKXPPlatWiz(void*, qint32 id, const CAoParamDDX& param);

    // The pay data of the relation; 0 and nothing changed for none.
    int LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    quint16 GetCisloPP() const { return m_cisloPP; }

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    // The tariff lists are filled anew at every preparation, for the table and class chosen
    // now; the code lists and the foreign insurers only while they are empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks; each returns 0. Another table clears the class, the grade and the switch
    // to the entered practice; class 0 clears the grade and that switch. A grade taken from a
    // practice follows the practice and the switches.
    int OnTabulka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTarifniTrida(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPraxeZadana(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPouzitZadanou(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPouzitVypoctenou(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnRozsahPed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKzamKod(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCzIcseKod(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The grade that the tariff gives for the practice the switches choose; unchanged when no
    // switch is set, without a table or class, or when the tariff has no grade for it.
    void PrepocitatStupen();

    QString m_funkce;
    quint8 m_tabulka = kTabulkaNezadana;
    quint16 m_trida = 0;
    quint16 m_zvyseni = kZvyseniNezadano;
    quint8 m_stupen = 0;
    // Practice as years x 512 + days.
    quint32 m_praxeZadana = 0;
    qint32 m_pouzitZadanou = 0;
    quint32 m_praxeVypoctena = 0;
    qint32 m_pouzitVypoctenou = 0;
    quint16 m_zakon = kZakonNezadan;
    double m_rozsahPed = 0.0;
    qint32 m_nahradaImport = 0;
    qint32 m_nahradaAuto = 0;
    quint16 m_kvalifikace = kKvalifikaceNezadana;
    QString m_kzam;
    QString m_kzamText;
    quint16 m_cinnost = kCinnostNezadana;
    QString m_czIcse;
    QString m_czIcseText;
    qint32 m_vedeni = 0;
    qint32 m_zakonnePoj = 1;
    qint32 m_bezPenzijni = 0;
    qint32 m_bezOdbory = 0;
    quint16 m_doba = kDobaNezadana;
    quint16 m_ciziPojistitel = 0;

private:
    quint16 m_cisloPP = 0;
};

// The text of a code in the CZ-ICSE classification file of the program folder; empty when
// the file or the code is missing.
QString GetCzIcseText(const QString& kod);

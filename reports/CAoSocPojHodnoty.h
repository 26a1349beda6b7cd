#pragma once

#include <QtGlobal>
#include <array>

// The social-insurance record of one office and month: the month's and the earlier months'
// blocks of the employees insured for sickness and of those insured for pension only, the
// split of both premiums by part, the discounts and the compensation of wages for incapacity.
struct CAoSocPojHodnoty
{
    // The values of a block.
    enum Blok
    {
        kZaklad,
        kPrijem,
        kPracovnik,
        kZamestnavatel,
        kCelkem,
        kDalsi,
        kUprava
    };
    // The parts of a split: the employee's, the employer's and the organisation's sickness,
    // pension and state-employment-policy parts.
    enum Rozpis
    {
        kPracNemoc,
        kPracDuchod,
        kPracSpz,
        kZamNemoc,
        kZamDuchod,
        kZamSpz,
        kOrgNemoc,
        kOrgDuchod,
        kOrgSpz
    };

    std::array<qint32, 7> nemocMesic{};
    std::array<qint32, 7> duchodMesic{};
    std::array<qint32, 9> rozpis1{};
    std::array<qint32, 9> rozpis2{};
    std::array<qint32, 7> nemocMinulost{};
    std::array<qint32, 7> duchodMinulost{};
    qint32 sleva = 0;
    qint32 mimoradnaSleva = 0;
    qint32 slevaSuma = 0; // hundredths
    qint32 mimoradnaSlevaSuma = 0;
    qint32 vracenaSleva1 = 0;
    qint32 vracenaSleva2 = 0;
    qint32 slevaPrepinac = 0;
    qint32 slevaPocet = 0;
    qint32 pocetProSlevu = 0;
    qint32 nahradaZaklad = 0;
    qint32 nahrada = 0;
    qint32 zakladBezPuleNahrady = 0;
    qint32 puleNahrady = 0;
    qint32 davky = 0;
    qint32 dalsi = 0;

    void Add(const CAoSocPojHodnoty& jiny);
    // Adds `celkem` less `sberac` to the values the remainder group balances.
    void AddRozdil(const CAoSocPojHodnoty& celkem, const CAoSocPojHodnoty& sberac);
    // Derives the employer's premiums with their split, the discounts and half the
    // compensation from the collected values, by the rates of the record's year.
    void Spocitej(int rok);

    qint32 GetPojistneCelkem() const { return nemocMesic[kCelkem] + duchodMesic[kCelkem]; }
    qint32 GetVracenaSleva() const { return vracenaSleva1 + vracenaSleva2; }
    qint32 GetPojistnePoSleve() const
    {
        return GetPojistneCelkem() + GetVracenaSleva() + sleva + mimoradnaSleva;
    }
    qint32 GetOdvod() const { return GetPojistnePoSleve() - puleNahrady - davky; }
    // The value of an office row by its position in the block, in the layout of the year.
    qint32 GetHodnota(int pozice, bool od2009) const;
    // The value of a rate row by its position.
    qint32 GetHodnotaSazby(int pozice) const;
};

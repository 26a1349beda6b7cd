/*
 * Fills a wage component's definition in one go and changes single bits of its masks afterwards.
 * The long constructor hands its values to SetAll, so the assignment of fields exists in one
 * place. The mask methods work directly on the stored fields and check nothing, so the caller is
 * responsible for passing meaningful bits.
 */
#include "payroll/base/CAoPopisSlozka.h"

CAoPopisSlozka::CAoPopisSlozka(quint8 vypocet, quint8 danzapocet, qint16 sazbaproc,
                               quint16 informace, quint32 infsumace, quint32 infkategor,
                               quint32 infstatist, quint32 infstat104, qint32 dat_ucet_kod,
                               qint32 dal_ucet_kod, qint32 default_info, qint32 default_sazba,
                               qint32 default_pocjed, qint32 default_str, qint32 default_cin,
                               qint32 default_zak, qint32 default_org, const QString& rozp_kapitola,
                               const QString& rozp_kompetent, const QString& rozp_paragraf,
                               const QString& rozp_podpoloz, const QString& rozp_polozka,
                               const QString& rozp_ucelzdroj, const QString& rozp_zazpoloz,
                               const QString& rozp_akce)
{
    // The members already hold their defaults here and are all overwritten, so the 0x40 of
    // `danzapocet` survives only if the caller passes it.
    SetAll(vypocet, danzapocet, sazbaproc, informace, infsumace, infkategor, infstatist, infstat104,
           dat_ucet_kod, dal_ucet_kod, default_info, default_sazba, default_pocjed, default_str,
           default_cin, default_zak, default_org, rozp_kapitola, rozp_kompetent, rozp_paragraf,
           rozp_podpoloz, rozp_polozka, rozp_ucelzdroj, rozp_zazpoloz, rozp_akce);
}

// Many neighbouring parameters share a type, so swapped arguments compile without complaint. Note
// that `rozp_podpoloz` comes before `rozp_polozka`. A new field has to be added here as well, or
// it keeps its old value when the record is refilled.
void CAoPopisSlozka::SetAll(quint8 vypocet, quint8 danzapocet, qint16 sazbaproc, quint16 informace,
                            quint32 infsumace, quint32 infkategor, quint32 infstatist,
                            quint32 infstat104, qint32 dat_ucet_kod, qint32 dal_ucet_kod,
                            qint32 default_info, qint32 default_sazba, qint32 default_pocjed,
                            qint32 default_str, qint32 default_cin, qint32 default_zak,
                            qint32 default_org, const QString& rozp_kapitola,
                            const QString& rozp_kompetent, const QString& rozp_paragraf,
                            const QString& rozp_podpoloz, const QString& rozp_polozka,
                            const QString& rozp_ucelzdroj, const QString& rozp_zazpoloz,
                            const QString& rozp_akce)
{
    // The parameters hide the members of the same name, so `this->` is needed; without it a
    // parameter would be assigned to itself.
    this->vypocet = vypocet;
    this->danzapocet = danzapocet;
    this->sazbaproc = sazbaproc;
    this->informace = informace;
    this->infsumace = infsumace;
    this->infkategor = infkategor;
    this->infstatist = infstatist;
    this->infstat104 = infstat104;
    this->dat_ucet_kod = dat_ucet_kod;
    this->dal_ucet_kod = dal_ucet_kod;
    this->default_info = default_info;
    this->default_sazba = default_sazba;
    this->default_pocjed = default_pocjed;
    this->default_str = default_str;
    this->default_cin = default_cin;
    this->default_zak = default_zak;
    this->default_org = default_org;
    this->rozp_kapitola = rozp_kapitola;
    this->rozp_kompetent = rozp_kompetent;
    this->rozp_paragraf = rozp_paragraf;
    this->rozp_podpoloz = rozp_podpoloz;
    this->rozp_polozka = rozp_polozka;
    this->rozp_ucelzdroj = rozp_ucelzdroj;
    this->rozp_zazpoloz = rozp_zazpoloz;
    this->rozp_akce = rozp_akce;
}

quint32 CAoPopisSlozka::SetInfStatist(quint32 bits)
{
    return infstatist |= bits;
}

quint32 CAoPopisSlozka::ClearInfStatist(quint32 bits)
{
    // Clearing 0x02 in a mask of 0x07 leaves 0x05; bits that are not set stay clear.
    return infstatist &= ~bits;
}

quint32 CAoPopisSlozka::ToggleInfStatist(quint32 bits)
{
    // Toggling 0x04 in 0x05 gives 0x01, and the same call again restores 0x05.
    return infstatist ^= bits;
}

quint32 CAoPopisSlozka::SetInfStat104(quint32 bits)
{
    return infstat104 |= bits;
}

quint32 CAoPopisSlozka::ClearInfStat104(quint32 bits)
{
    return infstat104 &= ~bits;
}

quint32 CAoPopisSlozka::ToggleInfStat104(quint32 bits)
{
    return infstat104 ^= bits;
}

void CAoPopisSlozka::SetInformace01(bool on)
{
    // Only this bit changes, and repeating the call with the same argument has no further effect.
    informace = on ? (informace | 0x01) : (informace & ~0x01);
}

void CAoPopisSlozka::SetInformace20(bool on)
{
    informace = on ? (informace | 0x20) : (informace & ~0x20);
}

void CAoPopisSlozka::SetInformaceLow(quint16 value)
{
    // With `informace` 0x0025, the value 0x0003 gives 0x0023. The value 0x0012 gives 0x0032, since
    // its bit 0x0010 is added too; higher bits can be set this way but not cleared.
    informace = quint16((informace & ~0x000F) | value);
}

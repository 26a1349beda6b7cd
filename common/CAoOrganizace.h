#pragma once

#include <QString>
#include <QtGlobal>

// An organisation record (table ORGANIZACE): the firm, an insurer, an office, a bank, ...
// told apart by its kind.
class CAoOrganizace
{
public:
    // Kinds of organisations.
    static constexpr quint8 kFirma = 1;
    static constexpr quint8 kZdravotniPojistovna = 2;
    static constexpr quint8 kSocialniSprava = 3;
    // The flag of `info_org` that marks a firm run by a natural person.
    static constexpr qint32 kFyzickaOsoba = 2;

    CAoOrganizace() = default;
    CAoOrganizace(quint8 druh, qint32 info_org, const QString& ucetni_kod, const QString& zkratka,
                  const QString& nazev, const QString& misto, const QString& ico_kod,
                  const QString& dic, quint16 stat_kod);
    CAoOrganizace(const CAoOrganizace&) = default;
    CAoOrganizace& operator=(const CAoOrganizace&) = default;
    virtual ~CAoOrganizace() = default;

    // The name shown: for a firm that is a natural person the person's name in reading order.
    QString GetNazev() const;
    // Title, first name and surname, each trimmed, joined by single blanks.
    QString FormatJmenoOsoby() const;
    // The ";"-separated parts of a natural person's `nazev`.
    QString GetPrijmeni() const;
    QString GetJmeno() const;
    QString GetTitul() const;

    quint8 druh = 0;
    qint32 info_org = 0;
    QString ucetni_kod;
    QString zkratka;
    QString nazev;
    QString misto;
    QString ico_kod;
    QString dic;
    quint16 stat_kod = 0;
};

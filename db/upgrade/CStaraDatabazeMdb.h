#pragma once

#include "db/upgrade/CStaraDatabaze.h"

#include <memory>

// An older desktop database file (a Jet file) read through mdbtools' library.
class CStaraDatabazeMdb : public CStaraDatabaze
{
public:
    CStaraDatabazeMdb();
    ~CStaraDatabazeMdb() override;
    CStaraDatabazeMdb(const CStaraDatabazeMdb&) = delete;
    CStaraDatabazeMdb& operator=(const CStaraDatabazeMdb&) = delete;

    // Opens the file for reading; false with `chyba` when it is no database mdbtools reads.
    bool Otevrit(const QString& soubor, QString& chyba);

    // A value as the library hands it over in text (numbers in the C locale, dates as
    // "YYYY-MM-DD HH:MM:SS") in this program's stored form; an empty text is null, a Boolean
    // 1 or 0. A currency amount that is no number is thrown (std::runtime_error).
    static QVariant HodnotaZTextu(CDaoColumnType typ, const QString& text);

    QStringList Tabulky() override;
    QList<CDaoColumnInfo> Sloupce(const QString& tabulka) override;
    void CtiRadky(const QString& tabulka,
                  const std::function<void(const QVariantList&)>& radek) override;

private:
    struct Soubor;
    std::unique_ptr<Soubor> m_soubor;
};

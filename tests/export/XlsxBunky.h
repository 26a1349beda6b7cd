/*
 * Reads a workbook back by unzipping its XML parts into memory and streaming through them. The
 * shared texts are collected before the sheet, because its cells refer to them by index. A package
 * that can't be opened gives an empty result, and a missing part just adds nothing.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <zip.h>

// The cells of a workbook's sheet (the first unless another part is named) read back from the
// .xlsx package: by cell name the text (shared or the cell's own), or the number as the sheet
// holds it ("n:1234.5"); with the first sheet's name.
struct XlsxList
{
    QString nazev;
    std::map<QString, QString> bunky;
};

inline QByteArray xlsxCast(zip_t* archiv, const char* nazev)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archiv, nazev, 0, &stat) != 0)
        return {};
    zip_file_t* soubor = zip_fopen(archiv, nazev, 0);
    if (!soubor)
        return {};
    QByteArray obsah(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t precteno = zip_fread(soubor, obsah.data(), stat.size);
    zip_fclose(soubor);
    // A short read or an error (-1) differs from the stated size, so a partly filled buffer is
    // never returned.
    return precteno == zip_int64_t(stat.size) ? obsah : QByteArray();
}

inline XlsxList xlsxList(const QString& cesta, const char* cast = "xl/worksheets/sheet1.xml")
{
    XlsxList list;
    int kod = 0;
    zip_t* archiv = zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY, &kod);
    if (!archiv)
        return list;
    // A text's position here is the index that cells of type "s" hold, so document order must be
    // kept.
    QStringList retezce;
    QXmlStreamReader sdilene(xlsxCast(archiv, "xl/sharedStrings.xml"));
    while (!sdilene.atEnd())
        if (sdilene.readNext() == QXmlStreamReader::StartElement && sdilene.name() == u"t")
            retezce << sdilene.readElementText();
    QXmlStreamReader sesit(xlsxCast(archiv, "xl/workbook.xml"));
    while (!sesit.atEnd())
        if (sesit.readNext() == QXmlStreamReader::StartElement && sesit.name() == u"sheet") {
            list.nazev = sesit.attributes().value(QStringLiteral("name")).toString();
            break;
        }
    QXmlStreamReader xml(xlsxCast(archiv, cast));
    // Name and type outlive the cell's start tag because the value comes in a later child element.
    QString bunka;
    QString typ;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"c") {
            bunka = xml.attributes().value(QStringLiteral("r")).toString();
            typ = xml.attributes().value(QStringLiteral("t")).toString();
        } else if (xml.name() == u"t" && typ == u"inlineStr") {
            list.bunky[bunka] = xml.readElementText();
        } else if (xml.name() == u"v") {
            const QString hodnota = xml.readElementText();
            // With type "s", a value of 3 takes the fourth shared text; an index past the end
            // gives an empty string.
            list.bunky[bunka] =
                typ == u"s" ? retezce.value(hodnota.toInt()) : QStringLiteral("n:") + hodnota;
        }
    }
    zip_discard(archiv);
    return list;
}

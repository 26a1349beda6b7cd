#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The document as one line per part: the declaration, start tags with their attributes in
// document order (the namespace declaration among them), text nodes ("\n" as "#n") and end
// tags.
inline QStringList castiDokumentu(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(false);
    QStringList casti;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            casti << QStringLiteral("<?xml %1|%2?>")
                         .arg(r.documentVersion().toString(), r.documentEncoding().toString());
            break;
        case QXmlStreamReader::StartElement: {
            QString tag = QLatin1Char('<') + r.qualifiedName().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                tag += QStringLiteral(" %1=%2").arg(a.qualifiedName().toString(),
                                                    a.value().toString());
            casti << tag + QLatin1Char('>');
            break;
        }
        case QXmlStreamReader::EndElement:
            casti << QStringLiteral("</%1>").arg(r.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            casti << QLatin1Char('#') +
                         r.text().toString().replace(QLatin1Char('\n'), QStringLiteral("n"));
            break;
        default:
            break;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return casti;
}

// The text of the element after its `n`-th (from 0) start tag of the parts; "(chybí)" when the
// document has fewer.
inline QString hodnotaPrvku(const QStringList& casti, const char* prvek, int n = 0)
{
    const QString tag = QLatin1Char('<') + QLatin1String(prvek) + QLatin1Char('>');
    qsizetype i = -1;
    for (int k = 0; k <= n; ++k) {
        i = casti.indexOf(tag, i + 1);
        if (i < 0)
            return QStringLiteral("(chybí)");
    }
    const QString dalsi = casti.value(i + 1);
    return dalsi.startsWith(QLatin1Char('#')) ? dalsi.mid(1) : QString();
}

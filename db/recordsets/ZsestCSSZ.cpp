/*
 * Strips separators before cutting to five characters, so "A-B C/DE" gives "ABCDE".
 */
#include "db/recordsets/ZsestCSSZ.h"

#include <QChar>
#include <initializer_list>

QString NormalizovatPostuOznamu(const QString& posta)
{
    QString text = posta;
    for (const QChar c : {u' ', u'-', u',', u';', u'/'})
        text.remove(c);
    return text.left(5);
}

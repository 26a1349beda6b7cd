#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// The state of one walk over a text, token by token, as the import lines are split.
// A token ends at any character of the delimiter set; white space around a token is dropped.
struct TokenIterator
{
    QString text; // the walked range
    qsizetype position = 0;
    qsizetype end = 0;
    QString token;      // the token read last
    QString delimiters; // each character is one delimiter
    bool merge = false; // a run of delimiters counts as one
    int count = 0;      // tokens read so far
};

// Starts a walk over `range` and reads its first token.
void InitTokenIterator(TokenIterator& iterator, QStringView range, const QString& delimiters,
                       bool merge);
void CopyTokenIterator(TokenIterator& target, const TokenIterator& source);
// Reads the next token into `iterator.token`.
void NextToken(TokenIterator& iterator);
// True when the last token is empty and the whole range has been read.
bool IsTokenIteratorEnd(const TokenIterator& iterator);
// Appends the current and every further token to `tokens`.
void CopyTokens(TokenIterator& iterator, QStringList& tokens);

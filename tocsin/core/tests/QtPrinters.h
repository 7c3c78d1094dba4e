/*
 * Overloads PrintTo in the global namespace, beside Qt's own types, so that GoogleTest finds them
 * by argument-dependent lookup.
 */
#pragma once
// Readable Qt values in test failure messages.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QDate& date, std::ostream* os) { *os << date.toString(Qt::ISODate).toStdString(); }
// ISODate leaves out milliseconds, so times that differ only there print alike.
inline void PrintTo(const QTime& time, std::ostream* os) { *os << time.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QDateTime& moment, std::ostream* os) { *os << moment.toString(Qt::ISODate).toStdString(); }

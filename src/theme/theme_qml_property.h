#pragma once

// A theme value as a notifying QML property of the style class: Type name() reads the theme
// property id through reader, name##Changed(Type) tells QML about a new value. The signals are
// emitted together by Theme::notifyPropertiesChanged(). Leaves the class in private access.
#define THEME_QML_PROPERTY(Type, name, reader, id)                                                   \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                             \
public:                                                                                              \
    Type name() const { return reader(QStringLiteral(id)); }                                         \
    Q_SIGNAL void name##Changed(Type name);                                                          \
                                                                                                     \
private:

#define THEME_COLOR(name) THEME_QML_PROPERTY(QString, name, colorValue, #name)
#define THEME_FLOAT(name) THEME_QML_PROPERTY(double, name, floatValue, #name)
#define THEME_IMAGE(name) THEME_QML_PROPERTY(QString, name, imageValue, #name)
#define THEME_BOOL(name) THEME_QML_PROPERTY(bool, name, boolValue, #name)

// A fixed layout value.
#define THEME_CONSTANT(Type, name, value)                                                            \
    Q_PROPERTY(Type name READ name CONSTANT)                                                         \
public:                                                                                              \
    Type name() const { return value; }                                                              \
                                                                                                     \
private:

// DECREAL_DETECT(name, args...): defines has_name<T>, true when name(args)
// compiles with the names that argument-dependent lookup finds (args may
// use T). Used where a test checks a standard header's list of names.
#ifndef DECREAL_TESTS_ADL_DETECT_H
#define DECREAL_TESTS_ADL_DETECT_H

#include <type_traits>
#include <utility>

#define DECREAL_DETECT(name, ...)                                                        \
    template <class T, class = void>                                                     \
    struct has_##name : std::false_type {};                                              \
    template <class T>                                                                   \
    struct has_##name<T, std::void_t<decltype(name(__VA_ARGS__))>> : std::true_type {};

#endif  // DECREAL_TESTS_ADL_DETECT_H

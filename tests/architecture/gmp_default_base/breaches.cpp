// Every way text reaches GMP in its default base, each marked where the check must find it,
// beside the explicit forms it must let through.
#include <gmpxx.h>

#include <string>

mpz_class fromString(const std::string& digits) {
    return mpz_class{digits};  // breach
}

mpz_class fromLiteral() {
    return mpz_class("12");  // breach
}

mpq_class assigned(const char* digits) {
    mpq_class value;
    value = digits;  // breach
    return value;
}

mpf_class withPrecisionOnly(const char* digits) {
    return mpf_class{digits, 64};  // breach
}

int setInBaseZero(mpz_class& value, const char* digits) {
    return value.set_str(digits, 0);  // breach
}

int setThroughC(mpz_class& value, const char* digits) {
    return mpz_set_str(value.get_mpz_t(), digits, 0);  // breach
}

mpz_class inBaseTen(const std::string& digits) {
    return mpz_class{digits, 10};
}

mpf_class withPrecisionAndBase(const char* digits) {
    return mpf_class{digits, 64, 10};
}

mpz_class fromNumber(long number) {
    return mpz_class{number};
}

int setInBaseTen(mpz_class& value, const char* digits) {
    return value.set_str(digits, 10);
}

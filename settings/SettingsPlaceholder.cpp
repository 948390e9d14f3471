// Provisional translation unit until this library has code of its own.

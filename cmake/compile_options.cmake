# Compiler options shared by the whole program and by the core-only cross build.
# The payroll figures depend on every extended-precision rounding: no contraction into fused
# operations and no value-changing optimisations.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)

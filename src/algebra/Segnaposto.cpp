// Placeholder until this subsystem has its first unit.

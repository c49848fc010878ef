! Checks FDS 5 input files written by the front end: every record ("&" and a
! group name at the start of a line) is read with a namelist READ of its group.
! Exit status 1 with the line and the runtime's message on a read error, on a
! non-empty line that is no record of a declared group, or on an ID of more
! than 30 characters; else a count per group and status 0.
module nml_grupos
  implicit none
  integer, parameter :: lt = 256, ng = 17, nl = 20, nm = 20, nr = 10
  character(len=4), parameter :: nombres(ng) = [character(len=4) :: 'HEAD', 'TIME', 'MISC', 'VENT', &
       'MESH', 'OBST', 'SURF', 'MATL', 'RAMP', 'DEVC', 'PROP', 'CTRL', 'PART', 'SLCF', 'BNDF', 'DUMP', 'TAIL']
  ! HEAD, TIME, MISC, DUMP
  character(len=lt) :: chid, title
  real(8) :: t_end, dt
  logical :: restart, co_production
  integer :: nframes
  ! shared labels
  character(len=lt) :: id, fyi, quantity, surf_id, ctrl_id, prop_id, part_id
  real(8) :: xb(6), xyz(3)
  integer :: rgb(3), ijk(3)
  logical :: outline
  ! OBST
  logical :: sawtooth
  character(len=lt) :: surf_id6(6)
  real(8) :: bulk_density
  ! SURF
  character(len=lt) :: backing, ramp_ef, ramp_q, matl_id(nl, nm)
  logical :: burn_away
  real(8) :: transparency, external_flux, ignition_temperature, hrrpua, matl_mass_fraction(nl, nm), thickness(nl)
  ! MATL
  character(len=lt) :: conductivity_ramp, specific_heat_ramp, residue(nr)
  real(8) :: density, conductivity, specific_heat, emissivity
  integer :: n_reactions
  real(8), dimension(nr) :: a, e, heat_of_reaction, n_s, nu_residue, nu_fuel, nu_water, heat_of_combustion
  ! RAMP
  real(8) :: t, f
  ! DEVC
  integer :: ior, trip_direction
  real(8) :: setpoint
  ! PROP
  real(8) :: activation_obscuration, length, rti, c_factor, activation_temperature, k_factor, &
       operating_pressure, droplet_velocity, spray_angle(2)
  character(len=lt) :: pressure_ramp
  ! CTRL
  character(len=lt) :: function_type, input_id(40)
  real(8) :: delay
  logical :: initial_state
  ! PART
  logical :: water
  integer :: sampling_factor
  character(len=lt) :: quantities(10)
  real(8) :: diameter, age
  ! SLCF
  real(8) :: pbx, pby, pbz
  ! TAIL
  logical :: tail_fin

  namelist /head/ chid, title
  namelist /time/ t_end, dt
  namelist /misc/ restart, co_production
  namelist /vent/ id, fyi, outline, surf_id, xb
  namelist /mesh/ id, xb, ijk
  namelist /obst/ id, fyi, xb, outline, sawtooth, surf_id, surf_id6, bulk_density, ctrl_id
  namelist /surf/ id, fyi, backing, burn_away, rgb, transparency, external_flux, ramp_ef, &
       ignition_temperature, hrrpua, ramp_q, matl_id, matl_mass_fraction, thickness
  namelist /matl/ id, fyi, density, conductivity, conductivity_ramp, specific_heat, specific_heat_ramp, &
       emissivity, n_reactions, a, e, heat_of_reaction, n_s, nu_residue, nu_fuel, nu_water, &
       heat_of_combustion, residue
  namelist /ramp/ id, fyi, t, f
  namelist /devc/ id, fyi, prop_id, xyz, xb, quantity, ior, setpoint, trip_direction
  namelist /prop/ id, fyi, quantity, activation_obscuration, length, rti, c_factor, activation_temperature, &
       k_factor, operating_pressure, pressure_ramp, droplet_velocity, spray_angle, part_id
  namelist /ctrl/ id, function_type, input_id, delay, initial_state
  namelist /part/ id, fyi, rgb, water, sampling_factor, quantities, diameter, age
  namelist /slcf/ id, pbx, pby, pbz, xb, quantity
  namelist /bndf/ id, quantity
  namelist /dump/ nframes
  namelist /tail/ tail_fin

contains

  ! Reads record `linea` of group `g`; ios and msg of the READ.
  subroutine lee(g, linea, ios, msg)
    integer, intent(in) :: g
    character(len=*), intent(in) :: linea
    integer, intent(out) :: ios
    character(len=*), intent(out) :: msg
    id = ''
    chid = ''
    msg = ''
    select case (g)
    case (1); read (linea, nml=head, iostat=ios, iomsg=msg)
    case (2); read (linea, nml=time, iostat=ios, iomsg=msg)
    case (3); read (linea, nml=misc, iostat=ios, iomsg=msg)
    case (4); read (linea, nml=vent, iostat=ios, iomsg=msg)
    case (5); read (linea, nml=mesh, iostat=ios, iomsg=msg)
    case (6); read (linea, nml=obst, iostat=ios, iomsg=msg)
    case (7); read (linea, nml=surf, iostat=ios, iomsg=msg)
    case (8); read (linea, nml=matl, iostat=ios, iomsg=msg)
    case (9); read (linea, nml=ramp, iostat=ios, iomsg=msg)
    case (10); read (linea, nml=devc, iostat=ios, iomsg=msg)
    case (11); read (linea, nml=prop, iostat=ios, iomsg=msg)
    case (12); read (linea, nml=ctrl, iostat=ios, iomsg=msg)
    case (13); read (linea, nml=part, iostat=ios, iomsg=msg)
    case (14); read (linea, nml=slcf, iostat=ios, iomsg=msg)
    case (15); read (linea, nml=bndf, iostat=ios, iomsg=msg)
    case (16); read (linea, nml=dump, iostat=ios, iomsg=msg)
    case (17); read (linea, nml=tail, iostat=ios, iomsg=msg)
    end select
  end subroutine lee

  ! Group of a record line (0: none of the declared groups).
  integer function grupo(linea)
    character(len=*), intent(in) :: linea
    integer :: g
    character(len=1) :: sig
    grupo = 0
    if (len(linea) < 5) return
    if (linea(1:1) /= '&') return
    sig = ' '
    if (len(linea) >= 6) sig = linea(6:6)
    if (sig /= ' ' .and. sig /= '/') return
    do g = 1, ng
      if (linea(2:5) == nombres(g)) then
        grupo = g
        return
      end if
    end do
  end function grupo

end module nml_grupos

program fds5_nmlcheck
  use nml_grupos
  implicit none
  integer :: narg, i, u, ios, g, nlinea, cuenta(ng), leidos
  character(len=4096) :: fichero
  character(len=:), allocatable :: linea
  character(len=512) :: msg
  character(len=4096) :: trozo

  narg = command_argument_count()
  if (narg < 1) then
    write (0, '(A)') 'usage: fds5_nmlcheck FILE...'
    stop 2
  end if
  cuenta = 0
  do i = 1, narg
    call get_command_argument(i, fichero)
    open (newunit=u, file=trim(fichero), status='old', action='read', form='formatted', &
         access='sequential', iostat=ios, iomsg=msg)
    if (ios /= 0) then
      write (0, '(A)') trim(fichero)//': '//trim(msg)
      call exit(1)
    end if
    nlinea = 0
    do
      ! One whole line, however long.
      linea = ''
      do
        read (u, '(A)', advance='no', iostat=ios, size=leidos) trozo
        linea = linea//trozo(1:leidos)
        if (ios /= 0) exit
      end do
      if (is_iostat_end(ios)) exit
      nlinea = nlinea + 1
      if (.not. is_iostat_eor(ios)) then
        write (0, '(A,I0,A)') trim(fichero)//':', nlinea, ': cannot read the line'
        call exit(1)
      end if
      if (len_trim(linea) == 0) cycle
      g = grupo(linea)
      if (g == 0) then
        write (0, '(A,I0,A)') trim(fichero)//':', nlinea, ': not a record of a declared group: '//trim(linea)
        call exit(1)
      end if
      call lee(g, linea, ios, msg)
      if (ios /= 0) then
        write (0, '(A,I0,A)') trim(fichero)//':', nlinea, ': '//trim(msg)
        call exit(1)
      end if
      if (len_trim(id) > 30 .or. len_trim(chid) > 30) then
        write (0, '(A,I0,A)') trim(fichero)//':', nlinea, ': ID longer than 30 characters'
        call exit(1)
      end if
      cuenta(g) = cuenta(g) + 1
    end do
    close (u)
  end do
  do g = 1, ng
    if (cuenta(g) > 0) write (*, '(A,1X,I0)') nombres(g), cuenta(g)
  end do
end program fds5_nmlcheck

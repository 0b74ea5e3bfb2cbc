Begin Form Empty
   Caption = "Empty"
   Width = 600
   Height = 400
End
